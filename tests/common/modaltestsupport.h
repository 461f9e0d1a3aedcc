// Answering a modal dialog that a test opens with exec(): a timer waits for
// the dialog to become the active modal widget and hands it to the test.
#ifndef MODALTESTSUPPORT_H
#define MODALTESTSUPPORT_H

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace ModalTest
{
// Calls answer once with the first modal dialog of type T that shows up
// (within five seconds); answer is expected to close it. Returns a flag
// that tells afterwards whether it did run.
template<typename T>
std::shared_ptr<bool> whenModal(const std::function<void(T *)> &answer)
{
    auto done = std::make_shared<bool>(false);
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto started = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, done, started] {
        if (T *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            *done = true;
            answer(dialog);
        } else if (++*started > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
    return done;
}
}

#endif
