/* libr01: the exports a host calls after loading the library, from the thread that
 * loaded it, in this order: DBSyncXE once, then any number of SetEmpresa and report
 * calls, then LibExit once before unloading.
 *
 * The plain exports keep the module's contract for C++ hosts: a failure leaves them as
 * a C++ exception derived from r01::Error. Hosts written in C or another language call
 * the r01_ twins instead, which run the same code and never let an exception out: they
 * return 0, or a non-zero R01_ERROR_ code and copy the error's message (UTF-8, never a
 * password) into the caller's buffer, cut to fit and always terminated. A NULL buffer or
 * a size of 0 receives nothing. */
#ifndef R01_R01_H
#define R01_R01_H

#include <stdbool.h>
#include <stddef.h>

#include <r01/r01_version.h> /* R01_VERSION_* and r01_version(), the loaded module's version */

#ifdef __cplusplus
extern "C" {
#endif

enum {
    R01_OK = 0,
    R01_ERROR_DATABASE = 1, /* the database or the data access refused or failed */
    R01_ERROR_MODULE = 2,   /* any other error the module reports */
    R01_ERROR_UNEXPECTED = 3 /* a failure outside the module's own errors */
};

/* Reads lines "NAME=VALUE" (SERVER NAME, USER NAME, PASSWORD, DEFAULT COMPANY and the
 * role settings), stores them and connects. The first two arguments are ignored. */
void DBSyncXE(void* ignored1, void* ignored2, const char* connectionText);
/* Makes the company current in the session. */
void SetEmpresa(double company);
/* Shows a new report form: modally (true; the call returns when the user closes it, or at
 * once after a warning when the server clock is more than three hours off the local one)
 * or modeless (false; the form lives until LibExit and needs the host's event loop). The
 * first argument is ignored. */
void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(void* ignored, bool modal);
/* Releases the report forms still open, the shared forms, then the data module, then the application object if the
 * module made it. */
void LibExit(void);

int r01_dbsync(const char* connectionText, char* message, size_t size);
int r01_set_empresa(double company, char* message, size_t size);
int r01_show_report(int modal, char* message, size_t size);
int r01_exit(char* message, size_t size);

#ifdef __cplusplus
}
#endif

#endif
