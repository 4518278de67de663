// The stand-in of the re-index screen `autondx` until the maintenance screens come: a modal window
// with the screen's title whose one button closes it. It touches no data.
#pragma once
#include "core/start_sequence.h"

class QWidget;

namespace deruriro::app {

class ReindexDialog final : public core::ReindexScreen {
public:
    explicit ReindexDialog(QWidget* parent) : parent_(parent) {}
    void runModal() override;

private:
    QWidget* parent_;
};

} // namespace deruriro::app
