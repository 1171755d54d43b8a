// A host written in C++ against the installed module (built by this folder's CMakeLists).
// It links libr01, so the module's load steps run before main; then it connects with a
// connection file (r01 demo-db DIR writes DIR/connection.txt) through the plain exports,
// whose errors arrive as C++ exceptions (r01::Error, a std::runtime_error), and releases
// the module. Exit status: 0 connected and released, 1 refused, 2 usage.
#include <r01/r01.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CONNECTION_FILE\n";
        return 2;
    }
    std::cout << "built with r01.h " << R01_VERSION_STRING << ", running libr01 " << r01_version() << '\n';
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();

    int status = 0;
    try {
        DBSyncXE(nullptr, nullptr, text.str().c_str());
        std::cout << "connected\n";
    } catch (const std::exception& e) {
        std::cerr << "connection refused: " << e.what() << '\n';
        status = 1;
    }
    // Released whether or not the connection was made.
    try {
        LibExit();
    } catch (const std::exception& e) {
        std::cerr << "release failed: " << e.what() << '\n';
        return 1;
    }
    std::cout << "released\n";
    return status;
}
