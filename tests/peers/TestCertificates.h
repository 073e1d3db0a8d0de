#pragma once
// Certificates made at test start, so that no private key sits in the repository: a test CA and
// a server certificate signed by it, naming the IP addresses and DNS names it is given.
#include <filesystem>
#include <string>
#include <vector>

namespace peers {

struct TestCertificates {
    std::string caPem;
    std::string serverCertPem;
    std::string serverKeyPem;

    static TestCertificates Make(const std::vector<std::string>& ipNames,
                                 const std::vector<std::string>& dnsNames);
    // Writes the CA certificate to `path` (the client's trust file).
    void WriteCa(const std::filesystem::path& path) const;
};

} // namespace peers
