// The output modes a report screen's hook hands to the output routine (any other value produces
// nothing): one definition for the button bar and the routine, which every report screen includes.
#pragma once

namespace deruriro::output {

enum OutputMode : int { kPrinter = 1, kPlatformPreview = 2, kPreviewWindow = 3, kExport = 6 };

} // namespace deruriro::output
