// What the calls the system made to the Windows operating system become on Linux. There is nothing
// to declare before a call, and the keyboard layout is the desktop's input method's business (it
// switches per window on its own), so those calls do nothing; `getOS` names the Linux system in the
// form the Windows names took: "LINUX (64-bit)".
#pragma once
#include <QString>

#include <cstdint>

namespace deruriro::core {

// The two layouts the inputs switch between: Chinese (Taiwan) phonetic and US English.
inline constexpr std::uint32_t kPhoneticLayout = 0x04040404;
inline constexpr std::uint32_t kUsEnglishLayout = 0x04090409;

// `decl_winapi`: the conversions run on ICU, so there is nothing to declare.
void decl_winapi();
// `decl_activekb`: no keyboard layouts to load.
void decl_activekb();
// The inputs' keyboard switch: does nothing.
void activateKeyboardLayout(std::uint32_t layout);

// The name for a kernel type and CPU architecture as QSysInfo gives them: "LINUX" for "linux" and
// "(Unknown)" for any other kernel, then " (64-bit)" or " (32-bit)" by the architecture;
// "(Unknown)" alone when either is empty (the system could not be asked).
QString osName(const QString& kernelType, const QString& cpuArchitecture);
// `getOS`: osName of the running system (the kernel's architecture, not this program's build).
QString getOS();

} // namespace deruriro::core
