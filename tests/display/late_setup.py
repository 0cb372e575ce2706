#!/usr/bin/env python3
"""On the display named by DISPLAY: one client connects and is the display's only client; a
second opens its connection, and sends the request that sets it up only after the first has
left. The second must be answered: exit 0 when the server accepts it, 1 when it closes the
connection or refuses it.

The clients speak the X protocol themselves, so that the moment the second sends its setup is
the test's own, not a library's."""
import os
import socket
import struct
import subprocess
import sys
import time


def cookie():
    """The display's MIT-MAGIC-COOKIE-1, from the file XAUTHORITY names."""
    out = subprocess.run(["xauth", "list", os.environ["DISPLAY"]], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] == "MIT-MAGIC-COOKIE-1":
            return bytes.fromhex(fields[2])
    return b""


def pad(data):
    return data + b"\0" * (-len(data) % 4)


def connect():
    number = os.environ["DISPLAY"].split(":")[1].split(".")[0]
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect("/tmp/.X11-unix/X" + number)
    return s


def set_up(s, key):
    """Sends the setup request; the server's answer: 1 accepted, 0 refused, None closed."""
    name = b"MIT-MAGIC-COOKIE-1" if key else b""
    s.settimeout(30)
    try:
        s.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, len(name), len(key)) + pad(name) + pad(key))
        answer = s.recv(8)
    except (BrokenPipeError, ConnectionResetError, socket.timeout):
        return None
    return answer[0] if answer else None


key = cookie()
first = connect()
if set_up(first, key) != 1:
    sys.exit("the first client was not accepted")
second = connect()
# The server accepts the second connection and waits for its setup.
time.sleep(0.5)
first.close()
# The server handles the first client's end meanwhile: a server that resets as its last client
# leaves closes the second's connection, which it has accepted but not yet answered.
time.sleep(0.5)
answer = set_up(second, key)
print("the client connecting as the last one left was", {1: "accepted", 0: "refused"}.get(answer, "cut off"))
sys.exit(0 if answer == 1 else 1)
