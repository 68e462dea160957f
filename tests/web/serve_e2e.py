#!/usr/bin/python3
"""tallyholm serve as the user runs it: the pairing address printed at once into a pipe,
the same address from --pairing-address, the pairing page on it, --lan with its warning and QR
code, a port in use and a wrong address refused in one line, a clean end on SIGTERM and on
Ctrl-C (also one that comes the moment it starts), and no address after a kill -9.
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


def holds_stop_signals(pid):
    """Whether the process blocks SIGINT and SIGTERM, as its status in /proc shows."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("SigBlk:"):
                    mask = int(line.split()[1], 16)
                    return all(mask >> (s - 1) & 1 for s in (signal.SIGINT, signal.SIGTERM))
    except OSError:
        pass
    return False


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
        # A SIGTERM the moment the program holds the signals, before it has bound or printed
        # anything, ends it as cleanly as a late one.
        server = start(program, data, "--listen", "127.0.0.1:0")
        # (While it waits for them the system shows them unblocked: then it has printed.)
        while (server.poll() is None and not holds_stop_signals(server.pid)
               and not select.select([server.stdout], [], [], 0)[0]):
            pass
        server.send_signal(signal.SIGTERM)
        if server.wait(timeout=10) != 0 or server.stderr.read() != "":
            fail("a SIGTERM at the start: status %d" % server.returncode)
        if any(name.startswith(".tallyholm.serve.") for name in os.listdir(data)):
            fail("a SIGTERM at the start left the pairing address behind")
        # A server killed outright leaves its file; nobody holds it, so no address is given.
        server = start(program, data, "--listen", "127.0.0.1:0")
        port = re.search(r":(\d+)/#pair=", first_line(server)).group(1)
        server.kill()
        server.wait(timeout=10)
        if not any(name.startswith(".tallyholm.serve.") for name in os.listdir(data)):
            fail("kill -9 left no file to be known as stale")
        stale = subprocess.run([program, "--data-dir", data, "serve", "--pairing-address",
                                "--listen", ":" + port], capture_output=True, text=True)
        if stale.returncode != 1 or stale.stdout or stale.stderr != (
                "tallyholm: serve: no server runs on port %s of this data directory\n" % port):
            fail("after kill -9: %d %r %r" % (stale.returncode, stale.stdout, stale.stderr))
        for name in os.listdir(data):
            if name.startswith(".tallyholm.serve."):
                os.unlink(os.path.join(data, name))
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
