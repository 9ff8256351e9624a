#pragma once

#include "reports/reportvariables.h"

class QWidget;

namespace shell {
class Shell;
}

namespace reports {

// The one-question export of learning mode: the question as the page shows it, with
// the picture shown beside it, in the preview. A missing template shows nothing.
void exportQuestion(shell::Shell& shell, const QuestionExport& question, const QString& picturePath,
                    QWidget* parent);

}  // namespace reports
