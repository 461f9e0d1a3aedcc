// Shared by the help tests: links caught instead of opened, and a small
// web server on the loopback address serving contributor pictures.
#ifndef HELPTESTSUPPORT_H
#define HELPTESTSUPPORT_H

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace HelpTest
{
// The titles of the dialog's tabs, in order.
inline QStringList tabTitles(const QWidget &dialog)
{
    // A dialog without a tab widget gives an empty list, because the loop tests the pointer before
    // it asks for the count.
    QStringList titles;
    const auto *tabs = dialog.findChild<QTabWidget *>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        titles << tabs->tabText(i);
    }
    return titles;
}

// While alive, every link the library opens lands in urls instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        // Handlers are registered for the whole process, one per scheme, and Qt calls "open" by
        // name, so it has to stay a slot.
        for (const char *scheme : schemes) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~UrlCatcher() override
    {
        // Qt would otherwise keep handlers that point to a destroyed object.
        for (const char *scheme : schemes) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }

private:
    // Constructor and destructor walk this same list, so what is registered is also removed. A
    // scheme left out of it still reaches the desktop.
    static constexpr const char *schemes[] = {"http", "https", "mailto", "help"};
};

// Answers GET requests by path: "/picture.png" with a PNG, "/text.png"
// with text that is no picture, "/slow.png" never, anything else with 404.
class PictureServer : public QObject
{
    Q_OBJECT

public:
    PictureServer()
    {
        // The size and the pure blue are what tests look for in a loaded avatar and in grabbed
        // pixels.
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        connect(&m_server, &QTcpServer::newConnection, this, &PictureServer::accept);
    }

    // No port is given, so the system picks a free one; url() is useful only after this succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    void close()
    {
        // Listening stops first, so no new connection slips in while the old ones are aborted.
        // Afterwards serverPort() is 0, so addresses must be taken before.
        m_server.close();
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_sockets)) {
            if (socket) {
                socket->abort();
            }
        }
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    QStringList requested; // paths, in the order the requests came
    int openConnections() const
    {
        int open = 0;
        for (const QPointer<QTcpSocket> &socket : m_sockets) {
            // Sockets delete themselves after disconnecting, which clears the QPointer; the null
            // test must come before state(). The resulting bool adds 0 or 1.
            open += socket && socket->state() == QAbstractSocket::ConnectedState;
        }
        return open;
    }

private:
    void accept()
    {
        // Several connections may be waiting behind one signal, so the queue is drained.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_sockets.append(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                answer(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket *socket)
    {
        // A request can arrive in pieces, such as "GET /pic" and then "ture.png ...". They are
        // gathered per socket until the blank line that ends the headers.
        m_pending[socket] += socket->readAll();
        const QByteArray request = m_pending.value(socket);
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        m_pending.remove(socket);
        // "GET /text.png HTTP/1.1" split at spaces has "/text.png" at index 1; value() gives an
        // empty path if there is none.
        const QByteArray path = request.split(' ').value(1);
        requested.append(QString::fromLatin1(path));
        // Already recorded, but left unanswered: the connection stays open until the client drops
        // it or close() aborts it.
        if (path == "/slow.png") {
            return;
        }
        QByteArray status = "200 OK";
        QByteArray type = "image/png";
        QByteArray body = m_png;
        if (path == "/text.png") {
            type = "text/plain";
            body = "this is no picture";
        } else if (path != "/picture.png") {
            status = "404 Not Found";
            type = "text/plain";
            body = "not found";
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the bytes still waiting have been written, so the answer is not cut
        // short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_png;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

}

#endif
