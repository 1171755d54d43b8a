/* A host written in C: loads libr01 with dlopen and uses only the exception-free
 * exports, as a host that cannot catch C++ exceptions must. Arguments: the library, a
 * stand-in database's connection file and, optionally, one row of the table below.
 *
 * Without a row the program runs every row in a fresh process of its own (a row may set
 * the environment before the library is loaded, and one row's crash cannot hide behind
 * another's), and passes when each ends with exit code 0: every call answered with a
 * code and a message, none with a signal. */

#include "r01/r01.h"

#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

static int g_failed = 0;

static void check(int ok, const char* what)
{
    printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    if (!ok)
        g_failed += 1;
}

static char* readFile(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return NULL;
    char* text = calloc(1, 65536);
    size_t n = fread(text, 1, 65535, file);
    text[n] = '\0';
    fclose(file);
    return text;
}

/* The connection text with the value of its PASSWORD line replaced; the old value is
 * copied to `password`. */
static char* withPassword(const char* text, const char* replacement, char* password, size_t size)
{
    const char* line = strstr(text, "\nPASSWORD=");
    char* changed = calloc(1, strlen(text) + strlen(replacement) + 1);
    if (!line)
        return strcpy(changed, text);
    const char* value = line + strlen("\nPASSWORD=");
    size_t valueLength = strcspn(value, "\r\n");
    snprintf(password, size, "%.*s", (int)valueLength, value);
    memcpy(changed, text, (size_t)(value - text));
    strcat(changed, replacement);
    strcat(changed, value + valueLength);
    return changed;
}

/* The library as the host holds it. */
struct Host {
    const char* path;
    const char* text;
    void* module;
    int (*dbsync)(const char*, char*, size_t);
    int (*setEmpresa)(double, char*, size_t);
    int (*showReport)(int, char*, size_t);
    int (*libExit)(char*, size_t);
    char message[512];
};

static int openModule(struct Host* host)
{
    host->module = dlopen(host->path, RTLD_NOW | RTLD_LOCAL);
    check(host->module != NULL, "module loads");
    if (!host->module) {
        printf("%s\n", dlerror());
        return 0;
    }
    host->dbsync = (int (*)(const char*, char*, size_t))dlsym(host->module, "r01_dbsync");
    host->setEmpresa = (int (*)(double, char*, size_t))dlsym(host->module, "r01_set_empresa");
    host->showReport = (int (*)(int, char*, size_t))dlsym(host->module, "r01_show_report");
    host->libExit = (int (*)(char*, size_t))dlsym(host->module, "r01_exit");
    int found = host->dbsync && host->setEmpresa && host->showReport && host->libExit;
    check(found, "exception-free exports found");
    return found;
}

/* A call's code and message, printed as the row's trace. */
static int answered(struct Host* host, const char* call, int code)
{
    printf("  %s -> %d \"%s\"\n", call, code, host->message);
    return code;
}

static int dbsync(struct Host* host, const char* text)
{
    return answered(host, "r01_dbsync", host->dbsync(text, host->message, sizeof host->message));
}

static int setEmpresa(struct Host* host, double company)
{
    return answered(host, "r01_set_empresa", host->setEmpresa(company, host->message, sizeof host->message));
}

static int showReport(struct Host* host, int modal)
{
    return answered(host, "r01_show_report", host->showReport(modal, host->message, sizeof host->message));
}

static int libExit(struct Host* host)
{
    return answered(host, "r01_exit", host->libExit(host->message, sizeof host->message));
}

/* The calls in the documented order, with the refusals a host meets on the way. */
static void documentedOrder(struct Host* host)
{
    char password[256] = "";
    char* wrong = withPassword(host->text, "not-the-password", password, sizeof password);
    check(password[0] != '\0', "connection file names a password");

    char* message = host->message;
    memset(message, 'x', sizeof host->message);
    int code = host->dbsync(wrong, message, sizeof host->message);
    check(code == R01_ERROR_DATABASE, "wrong password returns the database error code");
    check(message[0] != '\0' && memchr(message, '\0', sizeof host->message) != NULL, "its message arrives terminated");
    check(strstr(message, "not-the-password") == NULL && strstr(message, password) == NULL,
          "the message holds no password");
    printf("message: %s\n", message);

    char small[9];
    memset(small, 'x', sizeof small);
    code = host->dbsync(wrong, small, 8);
    check(code == R01_ERROR_DATABASE && strlen(small) <= 7 && small[8] == 'x',
          "a short buffer gets the message cut to fit, terminated, nothing written past it");
    check(host->dbsync(wrong, NULL, 0) == R01_ERROR_DATABASE, "no buffer still gets the code");
    check(showReport(host, 0) == R01_ERROR_DATABASE && message[0] != '\0',
          "the report refused without a connection, with a message");

    check(dbsync(host, host->text) == R01_OK && message[0] == '\0', "the right password connects after refusals");
    check(setEmpresa(host, 77) == R01_ERROR_DATABASE && message[0] != '\0',
          "a company the user may not see is refused with a message");
    check(setEmpresa(host, 1) == R01_OK, "the session is still usable");

    check(dbsync(host, wrong) == R01_ERROR_DATABASE && strstr(message, password) == NULL,
          "a second DBSyncXE with a wrong password fails instead of keeping the first session");
    check(setEmpresa(host, 1) == R01_ERROR_DATABASE, "no stale session answers after the failed login");
    check(dbsync(host, host->text) == R01_OK, "the right password connects again");

    check(showReport(host, 0) == R01_OK, "a modeless report form opens");
    check(libExit(host) == R01_OK, "release, the open form with it");
    check(dlclose(host->module) == 0, "module unloads");
    free(wrong);
}

static void dbsyncAfterExit(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK && libExit(host) == R01_OK, "first life");
    check(dbsync(host, host->text) == R01_OK, "DBSyncXE after LibExit starts a new life");
    check(setEmpresa(host, 1) == R01_OK && showReport(host, 0) == R01_OK, "the new life serves the other calls");
    check(libExit(host) == R01_OK, "and ends like the first");
}

static void setEmpresaAfterExit(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK && libExit(host) == R01_OK, "first life");
    check(setEmpresa(host, 1) == R01_ERROR_MISUSE && strstr(host->message, "released") != NULL,
          "SetEmpresa after LibExit is refused, saying why");
}

static void showAfterExit(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK && libExit(host) == R01_OK, "first life");
    check(showReport(host, 0) == R01_ERROR_MISUSE && strstr(host->message, "released") != NULL,
          "the report after LibExit is refused, saying why");
}

static void exitTwice(struct Host* host)
{
    check(libExit(host) == R01_OK && libExit(host) == R01_OK, "LibExit twice is harmless");
    check(setEmpresa(host, 1) == R01_ERROR_MISUSE, "and the module stays released");
}

static void reloadPerUse(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK && libExit(host) == R01_OK, "first use");
    check(dlclose(host->module) == 0, "module unloads");
    if (!openModule(host))
        return;
    check(dbsync(host, host->text) == R01_OK && setEmpresa(host, 1) == R01_OK, "second use after dlclose and dlopen");
    check(showReport(host, 0) == R01_OK && libExit(host) == R01_OK, "the second use shows and releases");
    check(dlclose(host->module) == 0, "module unloads again");
}

/* A second thread's calls, each answered with its own code and message. */
struct ThreadCalls {
    struct Host* host;
    int codes[4];
    char messages[4][256];
};

static void* callFromAnotherThread(void* argument)
{
    struct ThreadCalls* calls = argument;
    struct Host* host = calls->host;
    calls->codes[0] = host->setEmpresa(77, calls->messages[0], sizeof calls->messages[0]);
    calls->codes[1] = host->dbsync(host->text, calls->messages[1], sizeof calls->messages[1]);
    calls->codes[2] = host->showReport(0, calls->messages[2], sizeof calls->messages[2]);
    calls->codes[3] = host->libExit(calls->messages[3], sizeof calls->messages[3]);
    return NULL;
}

static void twoThreads(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK, "connected on the loading thread");
    struct ThreadCalls calls = {host, {0}, {{0}}};
    pthread_t thread;
    check(pthread_create(&thread, NULL, callFromAnotherThread, &calls) == 0, "second thread starts");
    int served = 1;
    for (int i = 0; i < 20; ++i)
        served = served && host->setEmpresa(1, host->message, sizeof host->message) == R01_OK;
    pthread_join(thread, NULL);
    int refused = 1;
    for (int i = 0; i < 4; ++i) {
        printf("  other thread call %d -> %d \"%s\"\n", i, calls.codes[i], calls.messages[i]);
        refused = refused && calls.codes[i] == R01_ERROR_MISUSE && strstr(calls.messages[i], "thread") != NULL;
    }
    check(refused, "every call from the other thread is refused, saying why");
    check(served, "the loading thread's calls meanwhile are served");
    check(setEmpresa(host, 1) == R01_OK && libExit(host) == R01_OK, "the session is intact");
}

/* Loads the module on a thread that then ends; the threads started after it may be given
 * its id again, and still none of them is the loading thread. */
static void* loadModule(void* argument)
{
    openModule(argument);
    return NULL;
}

static void* callAfterTheLoaderEnded(void* argument)
{
    struct ThreadCalls* calls = argument;
    calls->codes[0] = calls->host->setEmpresa(1, calls->messages[0], sizeof calls->messages[0]);
    return NULL;
}

static void loadedOnEndedThread(struct Host* host)
{
    pthread_t thread;
    check(pthread_create(&thread, NULL, loadModule, host) == 0 && pthread_join(thread, NULL) == 0,
          "loaded on a thread that ended");
    if (!host->module)
        return;
    int refused = 1;
    for (int i = 0; i < 5; ++i) {
        struct ThreadCalls calls = {host, {0}, {{0}}};
        pthread_create(&thread, NULL, callAfterTheLoaderEnded, &calls);
        pthread_join(thread, NULL);
        printf("  later thread %d -> %d \"%s\"\n", i, calls.codes[0], calls.messages[0]);
        refused = refused && calls.codes[0] == R01_ERROR_MISUSE;
    }
    check(refused, "every later thread is refused");
    check(setEmpresa(host, 1) == R01_ERROR_MISUSE, "and so is the main thread");
}

/* A host whose environment names a display that cannot be used. */
static void unusableDisplay(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK, "connects");
    check(showReport(host, 0) == R01_OK, "the report form opens offscreen");
    check(libExit(host) == R01_OK, "release");
}

/* No display at all: the module fell back to a platform that shows nothing, where a
 * modal form would wait for a person who is not there. */
static void modalWithoutScreen(struct Host* host)
{
    check(dbsync(host, host->text) == R01_OK, "connects");
    check(showReport(host, 1) == R01_ERROR_MODULE && strstr(host->message, "no screen") != NULL,
          "a modal form with nobody to close it is refused");
    check(libExit(host) == R01_OK, "release");
}

static void oversizedText(struct Host* host)
{
    size_t size = 64 * 1024 + 1;
    char* text = malloc(size + 1);
    memset(text, 'x', size);
    text[size] = '\0';
    memcpy(text, host->text, strlen(host->text));
    check(dbsync(host, text) == R01_ERROR_MODULE && strstr(host->message, "64 KB") != NULL,
          "a connection text over 64 KB is refused before it is read");
    free(text);
}

struct Row {
    const char* name;
    const char* environment[2]; /* "NAME=VALUE" set before the library is loaded */
    void (*run)(struct Host*);
    int loadsItself; /* the row loads the module its own way */
};

static const struct Row kRows[] = {
    {"calls in the documented order", {NULL}, documentedOrder, 0},
    {"dbsync after exit crashed", {NULL}, dbsyncAfterExit, 0},
    {"set_empresa after exit crashed", {NULL}, setEmpresaAfterExit, 0},
    {"show after exit aborted", {NULL}, showAfterExit, 0},
    {"exit twice", {NULL}, exitTwice, 0},
    {"dlclose and dlopen crashed on the second use", {NULL}, reloadPerUse, 0},
    {"two threads corrupted the session", {NULL}, twoThreads, 0},
    {"DISPLAY=:99 aborted in dlopen", {"DISPLAY=:99", NULL}, unusableDisplay, 0},
    {"DISPLAY=garbage aborted in dlopen", {"DISPLAY=garbage", NULL}, unusableDisplay, 0},
    {"WAYLAND_DISPLAY naming nothing aborted in dlopen", {"WAYLAND_DISPLAY=wayland-nothing", NULL}, unusableDisplay, 0},
    {"QT_QPA_PLATFORM=bogus aborted in dlopen", {"QT_QPA_PLATFORM=bogus", NULL}, unusableDisplay, 0},
    {"a modal show with no screen waited for ever", {NULL}, modalWithoutScreen, 0},
    {"a modal show under DISPLAY=:99 waited for ever", {"DISPLAY=:99", NULL}, modalWithoutScreen, 0},
    {"a connection text of any size was read whole", {NULL}, oversizedText, 0},
    {"a thread given the ended loading thread's id was served", {NULL}, loadedOnEndedThread, 1},
};
enum { kRowCount = sizeof kRows / sizeof kRows[0] };

static int runRow(const struct Row* row, const char* library, const char* text)
{
    struct Host host = {library, text, NULL, NULL, NULL, NULL, NULL, ""};
    if (row->loadsItself || openModule(&host))
        row->run(&host);
    return g_failed == 0 ? 0 : 1;
}

/* Runs one row in a fresh process: this program again, with the row's environment. */
static int runRowProcess(char* self, char* library, char* connection, int index)
{
    pid_t child = fork();
    if (child == 0) {
        for (const char* const* setting = kRows[index].environment; *setting; ++setting)
            putenv((char*)*setting);
        char row[16];
        snprintf(row, sizeof row, "%d", index);
        char* args[] = {self, library, connection, row, NULL};
        execv("/proc/self/exe", args);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        printf("FAIL: %s: ended by signal %d\n", kRows[index].name, WTERMSIG(status));
        return 0;
    }
    int passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    printf("%s: %s\n", passed ? "PASS" : "FAIL", kRows[index].name);
    return passed;
}

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: %s LIBRARY CONNECTION_FILE [ROW]\n", argv[0]);
        return 2;
    }
    if (argc == 3) {
        int failed = 0;
        for (int i = 0; i < kRowCount; ++i)
            failed += !runRowProcess(argv[0], argv[1], argv[2], i);
        printf("%s\n", failed == 0 ? "all passed" : "failures");
        return failed == 0 ? 0 : 1;
    }

    int index = atoi(argv[3]);
    if (index < 0 || index >= kRowCount)
        return 2;
    printf("row: %s\n", kRows[index].name);
    /* A row that hangs would hold the suite: it ends with a signal, which fails it. */
    alarm(120);
    char* text = readFile(argv[2]);
    check(text != NULL, "connection file read");
    if (!text)
        return 1;
    int code = runRow(&kRows[index], argv[1], text);
    free(text);
    return code;
}
