#!/usr/bin/python3
"""tallyholm serve as the user runs it: the pairing address printed at once into a pipe,
the same address from --pairing-address, the pairing page on it, --lan with its warning and QR
code, a port in use and a wrong address refused in one line, and a clean end on SIGTERM and
on Ctrl-C.
  serve_e2e.py TALLYHOLM"""
import http.client
import os
import re
import select
import signal
import subprocess
import sys
import tempfile


def fail(what):
    print("serve_e2e: " + what)
    sys.exit(1)


def start(program, data, *args):
    return subprocess.Popen([program, "--data-dir", data, "serve", *args],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def first_line(server):
    ready, _, _ = select.select([server.stdout], [], [], 10)
    if not ready:
        fail("no pairing address within 10 s")
    return server.stdout.readline().strip()


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as data:
        for stop in (signal.SIGTERM, signal.SIGINT):
            server = start(program, data, "--listen", "127.0.0.1:0")
            line = first_line(server)
            found = re.fullmatch(r"Pair a browser: (http://127\.0\.0\.1:(\d+)/#pair=[0-9a-f]{32})",
                                 line)
            if not found:
                fail("unexpected first line: " + line)
            address, port = found.group(1), found.group(2)
            kept = subprocess.run([program, "--data-dir", data, "serve", "--pairing-address",
                                   "--listen", ":" + port], capture_output=True, text=True)
            if kept.returncode != 0 or kept.stdout.strip() != address:
                fail("--pairing-address gave %r (%d)" % (kept.stdout, kept.returncode))
            connection = http.client.HTTPConnection("127.0.0.1", int(port), timeout=5)
            connection.request("GET", "/")
            answer = connection.getresponse()
            if answer.status != 200 or b"Pair this browser" not in answer.read():
                fail("the pairing page is not served (%d)" % answer.status)
            connection.close()
            second = subprocess.run([program, "--data-dir", data, "serve", "--listen",
                                     "127.0.0.1:" + port], capture_output=True, text=True,
                                    timeout=10)
            if second.returncode != 1 or second.stderr != (
                    "tallyholm: serve: 127.0.0.1:%s: Address already in use\n" % port):
                fail("a port in use: %d %r" % (second.returncode, second.stderr))
            server.send_signal(stop)
            if server.wait(timeout=10) != 0:
                fail("status %d after %s" % (server.returncode, stop.name))
            if server.stderr.read() != "":
                fail("something was written to standard error")
            if any(name.startswith(".tallyholm.serve.") for name in os.listdir(data)):
                fail("the pairing address is left behind")
        # --lan: the warning, the address, and the address as a QR code.
        server = start(program, data, "--lan", "--listen", "127.0.0.1:0")
        warning = first_line(server)
        if not warning.startswith("tallyholm: serve: warning: the page is open to the network"):
            fail("--lan: no warning first: " + warning)
        # The lines after the first come with it, already read into the pipe's buffer.
        if not re.fullmatch(r"Pair a browser: http://127\.0\.0\.1:\d+/#pair=[0-9a-f]{32}",
                            server.stdout.readline().strip()):
            fail("--lan: no pairing address")
        code = [server.stdout.readline().rstrip("\n") for _ in range(19)]
        if any(not line or set(line) - set(" \u2580\u2584\u2588") for line in code):
            fail("--lan: no QR code: %r" % code)
        server.send_signal(signal.SIGTERM)
        if server.wait(timeout=10) != 0:
            fail("--lan: status %d" % server.returncode)
        for args, status in ((["--listen", "999.1.1.1"], 2), (["--listen", "[::1"], 2),
                             (["--tls", "cert.pem"], 2), (["--host"], 2),
                             (["--listen", "127.0.0.1:0", "--tls", "/nonexistent.pem",
                               "/nonexistent.key"], 1)):
            refused = subprocess.run([program, "--data-dir", data, "serve", *args],
                                     capture_output=True, text=True, timeout=10)
            if refused.returncode != status or refused.stderr.count("\n") != 1 or refused.stdout:
                fail("%s: %d %r" % (args, refused.returncode, refused.stderr))
    print("serve_e2e: passed")


main()
