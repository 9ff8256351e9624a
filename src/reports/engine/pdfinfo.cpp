#include "reports/engine/pdfinfo.h"

#include <optional>

namespace reports::engine {

namespace {

using Entries = QList<QPair<QByteArray, QByteArray>>;  // name without slash, raw value

bool isWhite(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
  return isWhite(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' ||
         c == '{' || c == '}' || c == '/' || c == '%';
}

int skipWhite(const QByteArray& s, int pos) {
  while (pos < s.size()) {
    if (isWhite(s[pos])) {
      ++pos;
    } else if (s[pos] == '%') {
      while (pos < s.size() && s[pos] != '\n' && s[pos] != '\r')
        ++pos;
    } else {
      break;
    }
  }
  return pos;
}

// The position after the one value starting at pos (after white space), -1 when the
// value is malformed or runs past the end.
int skipValue(const QByteArray& s, int pos, int depth = 0) {
  if (depth > 32)
    return -1;
  pos = skipWhite(s, pos);
  if (pos >= s.size())
    return -1;
  const char c = s[pos];
  if (c == '(') {
    int nesting = 0;
    for (; pos < s.size(); ++pos) {
      if (s[pos] == '\\') {
        ++pos;
      } else if (s[pos] == '(') {
        ++nesting;
      } else if (s[pos] == ')' && --nesting == 0) {
        return pos + 1;
      }
    }
    return -1;
  }
  if (c == '<' && pos + 1 < s.size() && s[pos + 1] == '<') {
    pos += 2;
    for (;;) {
      pos = skipWhite(s, pos);
      if (pos + 1 < s.size() && s[pos] == '>' && s[pos + 1] == '>')
        return pos + 2;
      pos = skipValue(s, pos, depth + 1);
      if (pos < 0)
        return -1;
    }
  }
  if (c == '<') {
    const int end = s.indexOf('>', pos);
    return end < 0 ? -1 : end + 1;
  }
  if (c == '[') {
    ++pos;
    for (;;) {
      pos = skipWhite(s, pos);
      if (pos < s.size() && s[pos] == ']')
        return pos + 1;
      pos = skipValue(s, pos, depth + 1);
      if (pos < 0)
        return -1;
    }
  }
  if (c == ')' || c == '>' || c == ']' || c == '{' || c == '}')
    return -1;
  // A name or a bare token (number, keyword).
  ++pos;
  while (pos < s.size() && !isDelimiter(s[pos]))
    ++pos;
  return pos;
}

bool isInteger(const QByteArray& token) {
  bool ok = false;
  token.toLongLong(&ok);
  return ok;
}

// The entries of the dictionary starting at pos; a reference "n g R" is one value.
std::optional<Entries> readDictionary(const QByteArray& s, int pos) {
  pos = skipWhite(s, pos);
  if (!s.mid(pos, 2).startsWith("<<"))
    return std::nullopt;
  pos += 2;
  Entries entries;
  for (;;) {
    pos = skipWhite(s, pos);
    if (pos + 1 >= s.size())
      return std::nullopt;
    if (s[pos] == '>' && s[pos + 1] == '>')
      return entries;
    if (s[pos] != '/')
      return std::nullopt;
    const int nameEnd = skipValue(s, pos);
    if (nameEnd < 0)
      return std::nullopt;
    const QByteArray name = s.mid(pos + 1, nameEnd - pos - 1);
    const int valueStart = skipWhite(s, nameEnd);
    int valueEnd = skipValue(s, valueStart);
    if (valueEnd < 0)
      return std::nullopt;
    if (isInteger(s.mid(valueStart, valueEnd - valueStart))) {
      // Perhaps a reference: two integers and R.
      const int generationStart = skipWhite(s, valueEnd);
      const int generationEnd = skipValue(s, generationStart);
      if (generationEnd > 0 && isInteger(s.mid(generationStart, generationEnd - generationStart))) {
        const int rStart = skipWhite(s, generationEnd);
        const int rEnd = skipValue(s, rStart);
        if (rEnd > 0 && s.mid(rStart, rEnd - rStart) == "R")
          valueEnd = rEnd;
      }
    }
    entries.append({name, s.mid(valueStart, valueEnd - valueStart)});
    pos = valueEnd;
  }
}

QByteArray valueOf(const Entries& entries, const QByteArray& name) {
  for (const auto& entry : entries) {
    if (entry.first == name)
      return entry.second;
  }
  return {};
}

void setValue(Entries& entries, const QByteArray& name, const QByteArray& value) {
  for (auto& entry : entries) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  entries.append({name, value});
}

// The start of the last definition of object "number generation obj", -1 when none.
int findObject(const QByteArray& s, const QByteArray& number, const QByteArray& generation) {
  const QByteArray header = number + ' ' + generation + " obj";
  qsizetype from = s.size();
  while (from > 0) {
    const qsizetype at = s.lastIndexOf(header, from - 1);
    if (at < 0)
      return -1;
    if (at == 0 || isWhite(s[at - 1]))
      return int(at);
    from = at;
  }
  return -1;
}

}  // namespace

QByteArray pdfTextString(const QString& text) {
  QByteArray utf16("FEFF");
  for (const QChar c : text)
    utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return '<' + utf16 + '>';
}

QByteArray withDocumentInfo(const QByteArray& pdf,
                            const QList<QPair<QByteArray, QString>>& entries) {
  const int startxref = pdf.lastIndexOf("startxref");
  const int trailerAt = startxref < 0 ? -1 : pdf.lastIndexOf("trailer", startxref);
  if (trailerAt < 0)
    return pdf;
  const int xrefNumberStart = skipWhite(pdf, startxref + 9);
  const int xrefNumberEnd = skipValue(pdf, xrefNumberStart);
  const QByteArray previousXref = pdf.mid(xrefNumberStart, xrefNumberEnd - xrefNumberStart);
  const std::optional<Entries> trailer = readDictionary(pdf, trailerAt + 7);
  if (xrefNumberEnd < 0 || !isInteger(previousXref) || !trailer)
    return pdf;
  const QByteArray size = valueOf(*trailer, "Size");
  const QByteArray root = valueOf(*trailer, "Root");
  const QList<QByteArray> info = valueOf(*trailer, "Info").simplified().split(' ');
  if (!isInteger(size) || root.isEmpty() || info.size() != 3 || info[2] != "R")
    return pdf;
  const int objectAt = findObject(pdf, info[0], info[1]);
  if (objectAt < 0)
    return pdf;
  std::optional<Entries> dictionary =
      readDictionary(pdf, objectAt + info[0].size() + info[1].size() + 5);
  if (!dictionary)
    return pdf;
  for (const auto& entry : entries)
    setValue(*dictionary, entry.first, pdfTextString(entry.second));

  QByteArray out = pdf;
  if (!out.endsWith('\n'))
    out += '\n';
  const qsizetype newObjectAt = out.size();
  out += info[0] + ' ' + info[1] + " obj\n<<\n";
  for (const auto& entry : *dictionary)
    out += '/' + entry.first + ' ' + entry.second + '\n';
  out += ">>\nendobj\n";
  const qsizetype xrefAt = out.size();
  out += "xref\n" + info[0] + " 1\n";
  out += QByteArray::number(newObjectAt).rightJustified(10, '0') + ' ' +
         info[1].rightJustified(5, '0') + " n \n";
  out += "trailer\n<<\n/Size " + size + "\n/Root " + root + "\n/Info " + info[0] + ' ' + info[1] +
         " R\n/Prev " + previousXref + '\n';
  const QByteArray id = valueOf(*trailer, "ID");
  if (!id.isEmpty())
    out += "/ID " + id + '\n';
  out += ">>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
  return out;
}

}  // namespace reports::engine
