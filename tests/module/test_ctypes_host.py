"""A host in Python: loads libr01 through ctypes and calls the exception-free exports,
the rows of the C host's table. Arguments: the library, a stand-in database's connection
file and, optionally, one row. Without a row every row runs in a fresh interpreter of its
own and must end with exit code 0: every call answered with a code and a message, none
with a signal."""

import ctypes
import os
import subprocess
import sys
import threading

OK, DATABASE, MODULE, MISUSE = 0, 1, 2, 4


class Host:
    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.failed = 0
        self.message = ctypes.create_string_buffer(512)
        self.open()

    def open(self):
        # A plain CDLL keeps the library for the interpreter's life; the reload row
        # closes it by hand, as a host that loads per use does.
        self.lib = ctypes.CDLL(self.path, mode=os.RTLD_NOW | os.RTLD_LOCAL)
        self.lib.r01_dbsync.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_size_t]
        self.lib.r01_set_empresa.argtypes = [ctypes.c_double, ctypes.c_char_p, ctypes.c_size_t]
        self.lib.r01_show_report.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t]
        self.lib.r01_exit.argtypes = [ctypes.c_char_p, ctypes.c_size_t]

    def close(self):
        libdl = ctypes.CDLL(None)
        libdl.dlclose.argtypes = [ctypes.c_void_p]
        return libdl.dlclose(self.lib._handle)

    def answered(self, call, code):
        print(f"  {call} -> {code} {self.message.value.decode()!r}")
        return code

    def dbsync(self, text=None):
        return self.answered("r01_dbsync", self.lib.r01_dbsync(text or self.text, self.message, len(self.message)))

    def set_empresa(self, company):
        return self.answered("r01_set_empresa", self.lib.r01_set_empresa(company, self.message, len(self.message)))

    def show(self, modal=0):
        return self.answered("r01_show_report", self.lib.r01_show_report(modal, self.message, len(self.message)))

    def exit(self):
        return self.answered("r01_exit", self.lib.r01_exit(self.message, len(self.message)))

    def said(self, word):
        return word in self.message.value.decode()

    def check(self, ok, what):
        print(f"{'PASS' if ok else 'FAIL'}: {what}")
        self.failed += not ok


def dbsync_after_exit(h):
    h.check(h.dbsync() == OK and h.exit() == OK, "first life")
    h.check(h.dbsync() == OK, "DBSyncXE after LibExit starts a new life")
    h.check(h.set_empresa(1) == OK and h.show() == OK, "the new life serves the other calls")
    h.check(h.exit() == OK, "and ends like the first")


def set_empresa_after_exit(h):
    h.check(h.dbsync() == OK and h.exit() == OK, "first life")
    h.check(h.set_empresa(1) == MISUSE and h.said("released"), "SetEmpresa after LibExit is refused, saying why")


def show_after_exit(h):
    h.check(h.dbsync() == OK and h.exit() == OK, "first life")
    h.check(h.show() == MISUSE and h.said("released"), "the report after LibExit is refused, saying why")


def exit_twice(h):
    h.check(h.exit() == OK and h.exit() == OK, "LibExit twice is harmless")
    h.check(h.set_empresa(1) == MISUSE, "and the module stays released")


def reload_per_use(h):
    h.check(h.dbsync() == OK and h.exit() == OK, "first use")
    h.check(h.close() == 0, "module unloads")
    h.open()
    h.check(h.dbsync() == OK and h.set_empresa(1) == OK, "second use after dlclose and dlopen")
    h.check(h.show() == OK and h.exit() == OK, "the second use shows and releases")


def two_threads(h):
    h.check(h.dbsync() == OK, "connected on the loading thread")
    answers = []

    def other():
        for call in (lambda b: h.lib.r01_set_empresa(77, b, len(b)),
                     lambda b: h.lib.r01_dbsync(h.text, b, len(b)),
                     lambda b: h.lib.r01_show_report(0, b, len(b)),
                     lambda b: h.lib.r01_exit(b, len(b))):
            buffer = ctypes.create_string_buffer(256)
            answers.append((call(buffer), buffer.value.decode()))

    thread = threading.Thread(target=other)
    thread.start()
    served = all(h.lib.r01_set_empresa(1, h.message, len(h.message)) == OK for _ in range(20))
    thread.join()
    for code, message in answers:
        print(f"  other thread -> {code} {message!r}")
    h.check(len(answers) == 4 and all(code == MISUSE and "thread" in message for code, message in answers),
            "every call from the other thread is refused, saying why")
    h.check(served, "the loading thread's calls meanwhile are served")
    h.check(h.set_empresa(1) == OK and h.exit() == OK, "the session is intact")


def unusable_display(h):
    h.check(h.dbsync() == OK, "connects")
    h.check(h.show() == OK, "the report form opens offscreen")
    h.check(h.exit() == OK, "release")


def oversized_text(h):
    text = h.text + b"x" * (64 * 1024 + 1)
    h.check(h.dbsync(text) == MODULE and h.said("64 KB"), "a connection text over 64 KB is refused before it is read")


ROWS = [
    ("dbsync after exit crashed", {}, dbsync_after_exit),
    ("set_empresa after exit crashed", {}, set_empresa_after_exit),
    ("show after exit aborted", {}, show_after_exit),
    ("exit twice", {}, exit_twice),
    ("dlclose and dlopen crashed on the second use", {}, reload_per_use),
    ("two threads corrupted the session", {}, two_threads),
    ("DISPLAY=:99 aborted in dlopen", {"DISPLAY": ":99"}, unusable_display),
    ("DISPLAY=garbage aborted in dlopen", {"DISPLAY": "garbage"}, unusable_display),
    ("WAYLAND_DISPLAY naming nothing aborted in dlopen", {"WAYLAND_DISPLAY": "wayland-nothing"}, unusable_display),
    ("QT_QPA_PLATFORM=bogus aborted in dlopen", {"QT_QPA_PLATFORM": "bogus"}, unusable_display),
    ("a connection text of any size was read whole", {}, oversized_text),
]


def run_row(library, connection, index):
    name, _, run = ROWS[index]
    print(f"row: {name}")
    with open(connection, "rb") as file:
        host = Host(library, file.read())
    run(host)
    return 0 if host.failed == 0 else 1


def main(argv):
    if len(argv) == 4:
        return run_row(argv[1], argv[2], int(argv[3]))
    if len(argv) != 3:
        print(f"usage: {argv[0]} LIBRARY CONNECTION_FILE [ROW]", file=sys.stderr)
        return 2
    failed = 0
    for index, (name, environment, _) in enumerate(ROWS):
        try:
            done = subprocess.run([sys.executable, argv[0], argv[1], argv[2], str(index)],
                                  env={**os.environ, **environment}, timeout=120,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            print(done.stdout, end="")
            code = done.returncode
        except subprocess.TimeoutExpired:
            code = "a hang"
        verdict = "PASS" if code == 0 else f"FAIL (ended with {code}; a negative code is a signal)"
        print(f"{verdict}: {name}")
        failed += code != 0
    print("all passed" if failed == 0 else "failures")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
