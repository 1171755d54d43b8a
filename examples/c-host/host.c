/* A host written in C against the installed module, built with pkg-config:
 *
 *     cc host.c $(pkg-config --cflags --libs r01) -o c-host
 *
 * It links libr01, so the module's load steps run before main; then it connects with a
 * connection file (r01 demo-db DIR writes DIR/connection.txt) through the exports' C-safe
 * twins and releases the module. Exit status: 0 connected and released, 1 refused, 2 usage. */

#include <r01/r01.h>

#include <stdio.h>
#include <stdlib.h>

/* The whole file as a string; NULL when it cannot be read. */
static char* readText(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return NULL;
    char* text = calloc(1, 65536);
    size_t n = text ? fread(text, 1, 65535, file) : 0;
    fclose(file);
    if (text)
        text[n] = '\0';
    return text;
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s CONNECTION_FILE\n", argv[0]);
        return 2;
    }
    printf("built with r01.h %s, running libr01 %s\n", R01_VERSION_STRING, r01_version());
    char* text = readText(argv[1]);
    if (!text) {
        perror(argv[1]);
        return 2;
    }

    char message[512];
    int code = r01_dbsync(text, message, sizeof message);
    free(text);
    if (code == R01_OK)
        printf("connected\n");
    else
        fprintf(stderr, "connection refused (%d): %s\n", code, message);

    /* Released whether or not the connection was made. */
    if (r01_exit(message, sizeof message) != R01_OK) {
        fprintf(stderr, "release failed: %s\n", message);
        return 1;
    }
    printf("released\n");
    return code == R01_OK ? 0 : 1;
}
