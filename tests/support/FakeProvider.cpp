/*
 * Gives a test a local TLS server and reads back what that server was asked. The constructor
 * writes the fixture, the request log and the certificates into a temporary directory, points
 * KESTROVA_CA_FILE at the CA, starts the server process and takes the port from its first output
 * line. A failed step returns early with FPort still 0, which is what started() tests. The request
 * readers parse the log file again on each call, so they can follow the server while it runs.
 */
#include "support/FakeProvider.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/prctl.h>

namespace {

bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

FakeProvider::FakeProvider(const QByteArray &fixtureJson, Certificate certificate)
{
    // Taken before the first early return, because the destructor restores the variable after a
    // failed start too. The flag tells an unset variable from one set to an empty value.
    FHadCaFile = qEnvironmentVariableIsSet("KESTROVA_CA_FILE");
    FOldCaFile = qgetenv("KESTROVA_CA_FILE");
    QJsonParseError parseError;
    const QJsonDocument fixture = QJsonDocument::fromJson(fixtureJson, &parseError);
    if (fixture.isNull()) {
        FError = u"fixture: "_qs + parseError.errorString();
        return;
    }
    QStringList domains;
    for (const auto &account : fixture.object()[u"accounts"].toArray())
        domains << account.toObject()[u"domain"].toString();
    if (!FDir.isValid() || !WriteFile(File(u"fixture.json"_qs), fixtureJson) || !WriteFile(File(u"requests.log"_qs), {})
        || !MakeCertificates(domains, certificate)) {
        // OpenSsl() has already set a fuller message when a certificate failed; only a directory
        // or file failure leaves it empty.
        if (FError.isEmpty())
            FError = u"cannot prepare "_qs + FDir.path();
        return;
    }
    qputenv("KESTROVA_CA_FILE", caFile().toLocal8Bit());

    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    // A test that dies before its destructor runs (a crash, a time-out kill) takes the server along.
    FProcess.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    FProcess.start(QStringLiteral(FAKE_PROVIDER_EXE),
                   {u"--fixture"_qs, File(u"fixture.json"_qs), u"--cert"_qs, File(u"server.pem"_qs), u"--key"_qs,
                    File(u"server.key"_qs), u"--log"_qs, File(u"requests.log"_qs)});
    if (!FProcess.waitForStarted(5000)) {
        FError = FProcess.errorString();
        return;
    }
    // The port may arrive in pieces, so this waits for a whole line. Five silent seconds or the
    // end of the process stop the loop, and the PORT test below then fails.
    while (!FProcess.canReadLine() && FProcess.waitForReadyRead(5000)) {
    }
    const QByteArray line = FProcess.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        FError = u"fake provider did not start: "_qs + QString::fromLocal8Bit(FProcess.readAllStandardError());
        return;
    }
    // "PORT 40123" gives 40123; text that is no 16-bit number gives 0, which counts as not
    // started.
    FPort = line.mid(5).toUShort();
}

FakeProvider::~FakeProvider()
{
    // The server is stopped while FDir still exists, since members are destroyed only after this
    // body.
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
    if (FHadCaFile)
        qputenv("KESTROVA_CA_FILE", FOldCaFile);
    else
        qunsetenv("KESTROVA_CA_FILE");
}

bool FakeProvider::OpenSsl(const QStringList &args)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(u"openssl"_qs, args);
    // waitForFinished() is also false when openssl could not be started; errorString() then
    // explains it, as there is no output.
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        FError = u"openssl "_qs + args.join(u' ') + u": "_qs + QString::fromLocal8Bit(openssl.readAll())
                 + openssl.errorString();
        return false;
    }
    return true;
}

bool FakeProvider::MakeCertificates(const QStringList &domains, Certificate certificate)
{
    // With -nodes the keys are written unencrypted, so openssl asks for no passphrase.
    const QStringList ecKey = {u"-newkey"_qs, u"ec"_qs, u"-pkeyopt"_qs, u"ec_paramgen_curve:prime256v1"_qs,
                               u"-nodes"_qs};
    const auto makeCa = [&](const QString &name) {
        return OpenSsl(QStringList{u"req"_qs, u"-x509"_qs} + ecKey
                       + QStringList{u"-keyout"_qs, File(name + u".key"_qs), u"-out"_qs, File(name + u".pem"_qs),
                                     u"-days"_qs, u"2"_qs, u"-subj"_qs, u"/CN=Kestrova test "_qs + name, u"-addext"_qs,
                                     u"basicConstraints=critical,CA:TRUE"_qs, u"-addext"_qs,
                                     u"keyUsage=critical,keyCertSign,cRLSign"_qs});
    };
    QStringList names;
    if (certificate == Certificate::WrongHost) {
        names << u"DNS:myaccount.other.invalid"_qs;
    } else {
        names << u"DNS:localhost"_qs << u"IP:127.0.0.1"_qs;
        // "acme.localhost" becomes "DNS:myaccount.acme.localhost"; certificate names carry no
        // port.
        for (const auto &d : domains)
            names << u"DNS:myaccount."_qs + d;
    }
    // The "ca" pair is made even for UnknownCa, because caFile() must still name a real CA that
    // did not sign the server.
    const QString signer = certificate == Certificate::UnknownCa ? u"stranger"_qs : u"ca"_qs;
    const QByteArray extensions =
        "subjectAltName=" + names.join(u',').toLatin1() + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
    // Each step needs files from those before it, and && stops at the first failure, keeping its
    // message.
    return makeCa(u"ca"_qs) && (signer == u"ca"_qs || makeCa(signer)) && WriteFile(File(u"server.ext"_qs), extensions)
           && OpenSsl(QStringList{u"req"_qs} + ecKey
                      + QStringList{u"-keyout"_qs, File(u"server.key"_qs), u"-out"_qs, File(u"server.csr"_qs),
                                    u"-subj"_qs, u"/CN=fake provider"_qs})
           && OpenSsl({u"x509"_qs, u"-req"_qs, u"-in"_qs, File(u"server.csr"_qs), u"-CA"_qs, File(signer + u".pem"_qs),
                       u"-CAkey"_qs, File(signer + u".key"_qs), u"-set_serial"_qs, u"1"_qs, u"-days"_qs, u"2"_qs,
                       u"-extfile"_qs, File(u"server.ext"_qs), u"-out"_qs, File(u"server.pem"_qs)});
}

QString FakeProvider::domain(const QString &fixtureDomain) const
{
    // With port 40123, "acme.localhost" becomes "acme.localhost:40123", so call it only after
    // started().
    return fixtureDomain + u':' + QString::number(FPort);
}

QString FakeProvider::caFile() const { return File(u"ca.pem"_qs); }

QList<FakeRequest> FakeProvider::requests() const
{
    QList<FakeRequest> list;
    QFile log(File(u"requests.log"_qs));
    if (!log.open(QIODevice::ReadOnly))
        return list;
    while (!log.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(log.readLine()).object();
        // A blank line or one that does not parse as a JSON object comes out empty and is skipped.
        if (o.isEmpty())
            continue;
        list.append({o[u"method"].toString(), o[u"target"].toString(), o[u"path"].toString(), o[u"host"].toString(),
                     o[u"cookie"].toString(), o[u"contentType"].toString(), o[u"userAgent"].toString(),
                     QByteArray::fromHex(o[u"bodyHex"].toString().toLatin1())});
    }
    return list;
}

qsizetype FakeProvider::count(const QString &method, const QString &path) const
{
    qsizetype n = 0;
    for (const auto &r : requests())
        if (r.method == method && r.path == path)
            ++n;
    return n;
}
