/* A host written in C: loads libr01 with dlopen and uses only the exception-free
 * exports, as a host that cannot catch C++ exceptions must. Arguments: the library and
 * a stand-in database's connection file. */

#include "r01/r01.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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

int main(int argc, char* argv[])
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s LIBRARY CONNECTION_FILE\n", argv[0]);
        return 2;
    }
    char* text = readFile(argv[2]);
    check(text != NULL, "connection file read");
    if (!text)
        return 1;
    char password[256] = "";
    char* wrong = withPassword(text, "not-the-password", password, sizeof password);
    check(password[0] != '\0', "connection file names a password");

    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    check(module != NULL, "module loads");
    if (!module) {
        printf("%s\n", dlerror());
        return 1;
    }
    int (*dbsync)(const char*, char*, size_t) = (int (*)(const char*, char*, size_t))dlsym(module, "r01_dbsync");
    int (*setEmpresa)(double, char*, size_t) = (int (*)(double, char*, size_t))dlsym(module, "r01_set_empresa");
    int (*showReport)(int, char*, size_t) = (int (*)(int, char*, size_t))dlsym(module, "r01_show_report");
    int (*libExit)(char*, size_t) = (int (*)(char*, size_t))dlsym(module, "r01_exit");
    check(dbsync && setEmpresa && showReport && libExit, "exception-free exports found");
    if (!dbsync || !setEmpresa || !showReport || !libExit)
        return 1;

    char message[512];
    memset(message, 'x', sizeof message);
    int code = dbsync(wrong, message, sizeof message);
    check(code == R01_ERROR_DATABASE, "wrong password returns the database error code");
    check(message[0] != '\0' && memchr(message, '\0', sizeof message) != NULL, "its message arrives terminated");
    check(strstr(message, "not-the-password") == NULL && strstr(message, password) == NULL,
          "the message holds no password");
    printf("message: %s\n", message);

    char small[9];
    memset(small, 'x', sizeof small);
    code = dbsync(wrong, small, 8);
    check(code == R01_ERROR_DATABASE && strlen(small) <= 7 && small[8] == 'x',
          "a short buffer gets the message cut to fit, terminated, nothing written past it");
    check(dbsync(wrong, NULL, 0) == R01_ERROR_DATABASE, "no buffer still gets the code");
    check(showReport(0, message, sizeof message) == R01_ERROR_DATABASE && message[0] != '\0',
          "the report refused without a connection, with a message");

    code = dbsync(text, message, sizeof message);
    check(code == R01_OK && message[0] == '\0', "the right password connects after refusals");
    check(setEmpresa(77, message, sizeof message) == R01_ERROR_DATABASE && message[0] != '\0',
          "a company the user may not see is refused with a message");
    check(setEmpresa(1, message, sizeof message) == R01_OK, "the session is still usable");
    check(showReport(0, message, sizeof message) == R01_OK, "a modeless report form opens");
    check(libExit(message, sizeof message) == R01_OK, "release, the open form with it");
    check(dlclose(module) == 0, "module unloads");

    free(wrong);
    free(text);
    printf("%s\n", g_failed == 0 ? "all passed" : "failures");
    return g_failed == 0 ? 0 : 1;
}
