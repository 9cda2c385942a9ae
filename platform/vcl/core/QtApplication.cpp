#include "QtApplication.h"

#include <QApplication>

namespace {

class TQtApplication final : public QApplication {
public:
    TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        // QApplication's own handling of the event is the closing of every
        // popup; the application's filters and its handler still see it.
        if (event->type() == QEvent::ApplicationDeactivate && activePopupWidget())
            return QGuiApplication::notify(receiver, event);
        return QApplication::notify(receiver, event);
    }
};

} // namespace

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv)
{
    return std::make_unique<TQtApplication>(argc, argv);
}
