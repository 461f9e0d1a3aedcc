// This file is not part of the Ornel API. It may change without notice.
#ifndef VELAUTHORIZED_P_H
#define VELAUTHORIZED_P_H

#include <QtGlobal>

namespace HalvoPrivate
{

// While one is alive, the restriction files are looked at only once: building
// a window asks for every menu, and the answers must not change halfway.
class AuthorizationBatch
{
public:
    AuthorizationBatch();
    ~AuthorizationBatch();

private:
    Q_DISABLE_COPY(AuthorizationBatch)
};

}

#endif
