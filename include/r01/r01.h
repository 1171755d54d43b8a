/* libr01: the exports a host calls after loading the library, from the thread that
 * loaded it, in this order: DBSyncXE once, then any number of SetEmpresa and report
 * calls, then LibExit once before unloading.
 *
 * Life cycle. Loading runs the load steps on the loading thread; the library then stays
 * loaded until the process ends (dlclose leaves it mapped). After LibExit the module is
 * released: DBSyncXE starts a new life (the load steps again, then the connection), so a
 * host that loads the module per use, with or without dlclose and dlopen between uses,
 * works every time; SetEmpresa and the report export are refused until then; a second
 * LibExit does nothing. The application object the module made for a host without one
 * outlives LibExit: it is made once per process.
 *
 * Threads. Every export checks that it runs on the thread that loaded the module (the
 * thread of the host's QApplication, when it has one); a call from another thread is
 * refused before anything runs. A module loaded on another thread than the host's
 * application object, or into a host whose application object is not a QApplication,
 * refuses every call. Refusals are R01_ERROR_MISUSE from the twins, r01::Error from the
 * plain exports.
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
    R01_ERROR_DATABASE = 1,   /* the database or the data access refused or failed */
    R01_ERROR_MODULE = 2,     /* any other error the module reports */
    R01_ERROR_UNEXPECTED = 3, /* a failure outside the module's own errors */
    R01_ERROR_MISUSE = 4      /* refused before anything ran: another thread, after LibExit, or a
                               * module that could not load */
};

/* Reads lines "NAME=VALUE" (SERVER NAME, USER NAME, PASSWORD, DEFAULT COMPANY and the
 * role settings; at most 64 KB of text), stores them and connects. Every call logs in
 * anew: the session already open ends first, so a refused login leaves none, and the
 * calls that follow fail until a DBSyncXE succeeds. The first two arguments are ignored. */
void DBSyncXE(void* ignored1, void* ignored2, const char* connectionText);
/* Makes the company current in the session. */
void SetEmpresa(double company);
/* Shows a new report form: modally (true; the call returns when the user closes it, or at
 * once after a warning when the server clock is more than three hours off the local one)
 * or modeless (false; the form lives until LibExit and needs the host's event loop). On a
 * platform that shows nothing (offscreen), an error of the form's first query is raised
 * to the caller instead of a message box nobody could close; where the module fell back
 * to such a platform itself (no display, or none reachable), a modal form is refused
 * with an error instead of waiting for ever. The first argument is ignored. */
void Ex_F_RMonitoramentoDiarioRastreabilidadeV6(void* ignored, bool modal);
/* Releases the report forms still open, the shared forms, then the data module. A
 * second call does nothing. */
void LibExit(void);

int r01_dbsync(const char* connectionText, char* message, size_t size);
int r01_set_empresa(double company, char* message, size_t size);
int r01_show_report(int modal, char* message, size_t size);
int r01_exit(char* message, size_t size);

#ifdef __cplusplus
}
#endif

#endif
