// The exports' twins for hosts that cannot catch C++ exceptions: the same calls, with
// every failure turned into a code and the error's own message in the caller's buffer.

#include "module/MisuseError.h"
#include "platform/core/Error.h"

#pragma GCC visibility push(default)
#include "r01/r01.h"
#pragma GCC visibility pop

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// Copies as much of the UTF-8 text as fits, never ending inside a character, and
// always terminates.
void copiaMensagem(const QByteArray& texto, char* message, size_t size)
{
    if (!message || size == 0)
        return;
    size_t n = std::min(size - 1, size_t(texto.size()));
    if (n < size_t(texto.size()))
        while (n > 0 && (static_cast<unsigned char>(texto[qsizetype(n)]) & 0xC0) == 0x80)
            --n;
    std::memcpy(message, texto.constData(), n);
    message[n] = '\0';
}

// The module's errors carry no password (the data layer redacts statements that hold one).
template <typename Call>
int semExcecao(char* message, size_t size, Call&& call) noexcept
{
    try {
        try {
            call();
            copiaMensagem({}, message, size);
            return R01_OK;
        } catch (const r01::module::MisuseError& e) {
            copiaMensagem(e.what(), message, size);
            return R01_ERROR_MISUSE;
        } catch (const r01::DatabaseError& e) {
            copiaMensagem(e.what(), message, size);
            return R01_ERROR_DATABASE;
        } catch (const r01::Error& e) {
            copiaMensagem(e.what(), message, size);
            return R01_ERROR_MODULE;
        } catch (const std::exception& e) {
            copiaMensagem(e.what(), message, size);
            return R01_ERROR_UNEXPECTED;
        } catch (...) {
            copiaMensagem("unexpected failure", message, size);
            return R01_ERROR_UNEXPECTED;
        }
    } catch (...) {
        // Copying the message itself failed (out of memory): the code still gets through.
        copiaMensagem({}, message, size);
        return R01_ERROR_UNEXPECTED;
    }
}

} // namespace

int r01_dbsync(const char* connectionText, char* message, size_t size)
{
    return semExcecao(message, size, [&] { DBSyncXE(nullptr, nullptr, connectionText); });
}

int r01_set_empresa(double company, char* message, size_t size)
{
    return semExcecao(message, size, [&] { SetEmpresa(company); });
}

int r01_show_report(int modal, char* message, size_t size)
{
    return semExcecao(message, size, [&] { Ex_F_RMonitoramentoDiarioRastreabilidadeV6(nullptr, modal != 0); });
}

int r01_exit(char* message, size_t size)
{
    return semExcecao(message, size, [] { LibExit(); });
}
