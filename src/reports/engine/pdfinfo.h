// The document information of a finished PDF file. QPdfWriter writes the title and the
// creator into the Info dictionary but the author and the subject only into the XMP
// metadata, which many viewers and file managers never read.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace reports::engine {

// The PDF with an incremental update appended that redefines its Info dictionary: the
// entries it had, with the given ones added or replaced (names without the slash, for
// example "Author"). The original bytes stay as they are, so every reader that ignores
// the update still reads the document. A file whose trailer cannot be read comes back
// unchanged.
QByteArray withDocumentInfo(const QByteArray& pdf,
                            const QList<QPair<QByteArray, QString>>& entries);

// A PDF text string for any text: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray pdfTextString(const QString& text);

}  // namespace reports::engine
