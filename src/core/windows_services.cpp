#include "core/windows_services.h"

#include <QSysInfo>

namespace deruriro::core {

void decl_winapi() {}

void decl_activekb() {}

void activateKeyboardLayout(std::uint32_t layout)
{
    (void)layout;
}

QString osName(const QString& kernelType, const QString& cpuArchitecture)
{
    if (kernelType.isEmpty() || cpuArchitecture.isEmpty())
        return u"(Unknown)"_qs;
    const QString name = kernelType.compare(u"linux", Qt::CaseInsensitive) == 0 ? u"LINUX"_qs : u"(Unknown)"_qs;
    // Qt's names of 64-bit architectures: x86_64, arm64, ia64, mips64, power64, riscv64,
    // loongarch64 ... and the two without the number.
    const bool wide = cpuArchitecture.contains(u"64") || cpuArchitecture == u"s390x" || cpuArchitecture == u"sparcv9";
    return name + (wide ? u" (64-bit)"_qs : u" (32-bit)"_qs);
}

QString getOS()
{
    return osName(QSysInfo::kernelType(), QSysInfo::currentCpuArchitecture());
}

} // namespace deruriro::core
