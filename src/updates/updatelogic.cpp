#include "updates/updatelogic.h"

#include <QHash>

#include <QSettings>

#include "platform/hosts.h"

namespace updates {

namespace {

QUrl withPath(const QUrl& host, const QString& pathAndQuery) {
  return QUrl(host.toString() + pathAndQuery);
}

}  // namespace

QUrl updateService() {
  return platform::configuredHost("ROADQUIZ_UPDATE_SERVICE", RQ_UPDATE_SERVICE);
}

QUrl updateFileServer() {
  return platform::configuredHost("ROADQUIZ_UPDATE_FILES", RQ_UPDATE_FILES);
}

QStringList readModuleValues(QSettings& registry, bool* failed) {
  QStringList values;
  registry.beginGroup(QStringLiteral("modules"));
  for (int n = 1; n <= kModuleCount; ++n) {
    values << registry.value(QString::number(n)).toString();
  }
  registry.endGroup();
  if (failed)
    *failed = registry.status() == QSettings::AccessError;
  return values;
}

ModuleStrings buildModuleStrings(const QStringList& moduleValues, const QString& languageCode) {
  ModuleStrings strings;
  QString query = QStringLiteral("/updates/2015/updates2015.php?m0=quizmod2015");
  QStringList pairs;
  for (int n = 1; n <= kModuleCount; ++n) {
    const QString value = moduleValues.value(n - 1);
    query += QStringLiteral("&m%1=").arg(n) + QString::fromLatin1(QUrl::toPercentEncoding(value));
    pairs << QStringLiteral("m%1=").arg(n) + value;
  }
  query += QStringLiteral("&lang=") + QString::fromLatin1(QUrl::toPercentEncoding(languageCode));
  strings.updateQuery = query;
  strings.signature = pairs.join(QLatin1Char('&'));
  return strings;
}

QUrl versionCheckUrl() {
  return withPath(updateService(), QStringLiteral("/updates/2015/nwersja2015.php"));
}

QUrl updateListUrl(const ModuleStrings& strings) {
  return withPath(updateService(), strings.updateQuery);
}

bool versionCheckMatches(const QString& title, const QString& signature) {
  return title.size() == kSignatureLength && title == signature;
}

ListAnswer classifyListTitle(const QString& title) {
  if (title.size() != 3)
    return ListAnswer::Invalid;
  if (title == QLatin1String("bad"))
    return ListAnswer::Refused;
  if (title.contains(QLatin1String("um")))
    return ListAnswer::ListWithDownload;
  return ListAnswer::List;
}

QUrl downloadUrl(const QString& title) {
  return withPath(updateFileServer(), QStringLiteral("/updates/2015/") +
                                          QString::fromLatin1(QUrl::toPercentEncoding(title)) +
                                          QLatin1Char('/'));
}

namespace {

// One character reference at the start of text ("&amp;", "&#233;", "&#xE9;"), or
// nothing when it is none: a browser keeps such text as it stands.
bool decodeReference(QStringView text, QString* decoded, int* length) {
  const int end = text.indexOf(QLatin1Char(';'));
  if (end < 2 || end > 10)
    return false;
  const QStringView name = text.mid(1, end - 1);
  static const QHash<QString, QChar> named = {
      {QStringLiteral("amp"), QLatin1Char('&')},   {QStringLiteral("lt"), QLatin1Char('<')},
      {QStringLiteral("gt"), QLatin1Char('>')},    {QStringLiteral("quot"), QLatin1Char('"')},
      {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QChar(0xA0)}};
  if (name.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const bool hex =
        name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
    const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF)
      return false;
    *decoded = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
  } else {
    const auto found = named.constFind(name.toString());
    if (found == named.constEnd())
      return false;
    *decoded = *found;
  }
  *length = end + 1;
  return true;
}

}  // namespace

QString pageTitle(const QByteArray& html) {
  const QString page = QString::fromUtf8(html);
  const int open = page.indexOf(QLatin1String("<title"), 0, Qt::CaseInsensitive);
  if (open < 0)
    return QString();
  const int contentStart = page.indexOf(QLatin1Char('>'), open);
  if (contentStart < 0)
    return QString();
  int contentEnd = page.indexOf(QLatin1String("</title"), contentStart, Qt::CaseInsensitive);
  if (contentEnd < 0)
    contentEnd = page.size();
  const QStringView raw = QStringView(page).mid(contentStart + 1, contentEnd - contentStart - 1);
  QString title;
  for (int i = 0; i < raw.size(); ++i) {
    QString decoded;
    int length = 0;
    if (raw.at(i) == QLatin1Char('&') && decodeReference(raw.mid(i), &decoded, &length)) {
      title += decoded;
      i += length - 1;
    } else {
      title += raw.at(i);
    }
  }
  return title.simplified();
}

}  // namespace updates
