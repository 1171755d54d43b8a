#pragma once

#include <QByteArray>
#include <QString>

namespace r01::hostdb {

// Salted password hashes for the stand-in's users and roles. A stored hash reads
// "pbkdf2-sha256$<iterations>$<salt base64>$<key base64>"; the password itself is
// never stored.
class PasswordHash {
public:
    // A fresh random salt per call, so equal passwords store differently.
    static QString make(const QString& password);
    // Constant-time comparison of the derived key; a malformed hash never matches.
    static bool verify(const QString& password, const QString& stored);
    // PBKDF2-HMAC-SHA256 (RFC 8018), exposed for its known-answer test.
    static QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations,
                             int keyLength);
};

} // namespace r01::hostdb
