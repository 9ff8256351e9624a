#pragma once

class QWidget;

namespace reports::engine {
class Report;
}

namespace shell {
class Shell;
}

namespace reports {

// Shows a prepared report in the modal preview, with its file dialogs and error boxes
// going through the program's dialogs; tests look at the report instead.
void runPreview(shell::Shell& shell, engine::Report& report, QWidget* parent);

}  // namespace reports
