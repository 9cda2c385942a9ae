// Window descriptions built into a module as Qt resources, or lying in files.
#include "Filer.h"
#include "Reader.h"

#include <QFile>
#include <QFileInfo>

void ReadComponentResource(TComponent* root, const AnsiString& resourceName)
{
    QString path = QString::fromStdString(resourceName);
    if (!path.startsWith(u':') && !QFileInfo::exists(path)) path = QStringLiteral(":/") + path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw EReadError("Resource " + resourceName + " not found");
    const QByteArray bytes = file.readAll();
    const AnsiString name = QFileInfo(path).fileName().toStdString();
    ReadWindowDescription(root, std::string_view(bytes.constData(), std::size_t(bytes.size())), name);
}
