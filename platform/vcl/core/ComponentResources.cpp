// The store of window descriptions that classes reads from (Reader.h): Qt
// resources built into a module, or files. Set while the library loads.
#include "Reader.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool ReadQtResource(const AnsiString& resourceName, std::string& text, AnsiString& name)
{
    QString path = QString::fromStdString(resourceName);
    if (!path.startsWith(u':') && !QFileInfo::exists(path)) path = QStringLiteral(":/") + path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    text.assign(bytes.constData(), std::size_t(bytes.size()));
    name = QFileInfo(path).fileName().toStdString();
    return true;
}

[[maybe_unused]] const bool storeSet = (SetComponentResourceProc(&ReadQtResource), true);

}  // namespace
