// This file is not part of the Ornel API. It may change without notice.
#ifndef VELACTIONCONFLICTDETECTOR_P_H
#define VELACTIONCONFLICTDETECTOR_P_H

#include <QObject>

namespace HalvoPrivate
{
// Tells the user which key sequence Qt found ambiguous, instead of letting
// the key press do nothing without a word. Every application gets one on its
// application object when the application object is made.
class VelActionConflictDetector : public QObject
{
    Q_OBJECT

public:
    explicit VelActionConflictDetector(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
}

#endif
