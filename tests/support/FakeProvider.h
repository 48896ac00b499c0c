#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// One request as the fake provider logged it.
struct FakeRequest {
    QString method, target, path, host, cookie, contentType, userAgent;
    QByteArray body;
};

// Runs tools/fake_provider on 127.0.0.1 for one test: makes a CA and a server
// certificate, writes the fixture (JSON, see tools/fakeprovider/README.md), starts the
// server on a free port and waits until it listens. While it lives, KESTROVA_CA_FILE
// names its CA. The destructor stops the server by its pid; the server also ends when
// the thread that started it dies without running the destructor.
class FakeProvider {
public:
    enum class Certificate {
        Trusted,   // signed by the CA in caFile(), names every fixture domain
        UnknownCa, // right names, signed by a CA nobody trusts
        WrongHost, // signed by the trusted CA, for another host name
    };

    explicit FakeProvider(const QByteArray &fixtureJson, Certificate certificate = Certificate::Trusted);
    ~FakeProvider();
    FakeProvider(const FakeProvider &) = delete;
    FakeProvider &operator=(const FakeProvider &) = delete;

    bool started() const { return FPort != 0; }
    QString error() const { return FError; }
    quint16 port() const { return FPort; }
    qint64 pid() const { return FProcess.processId(); }
    // A fixture domain with the server's port, as an account's provider field holds it.
    QString domain(const QString &fixtureDomain) const;
    QString caFile() const;
    QList<FakeRequest> requests() const;
    qsizetype count(const QString &method, const QString &path) const;

private:
    bool MakeCertificates(const QStringList &domains, Certificate certificate);
    bool OpenSsl(const QStringList &args);
    QString File(const QString &name) const { return FDir.filePath(name); }

    QTemporaryDir FDir;
    QProcess FProcess;
    quint16 FPort = 0;
    QString FError;
    QByteArray FOldCaFile;
    bool FHadCaFile = false;
};
