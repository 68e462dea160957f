"""What the browser tests share: Selenium and headless Chromium at a phone's width, their
failure and skip, and a `tallyholm serve` started up to its pairing address. Importing it ends
the test with status 77 (skipped) where Selenium is missing; need_chromium() does so where
Chromium or its driver is."""
import os
import re
import select
import shutil
import subprocess
import sys

TEST = os.path.splitext(os.path.basename(sys.argv[0]))[0]

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
except ImportError:
    print(TEST + ": python3-selenium is not installed; skipped")
    sys.exit(77)

CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver")
PHONE_WIDTH = 360


def fail(what):
    print(TEST + ": " + what)
    sys.exit(1)


def need_chromium():
    if not CHROMIUM or not DRIVER:
        print(TEST + ": chromium or chromedriver is not installed; skipped")
        sys.exit(77)


def browser(profile, *arguments):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     "--user-data-dir=" + profile, "--window-size=%d,800" % PHONE_WIDTH,
                     *arguments):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(DRIVER), options=options)


def serve(program, data, listen, host=None):
    """Starts the server on `listen` (named `host` in its address where given) and returns it
    with the match of the pairing address it prints first: group 1 the port, 2 the token."""
    command = [program, "--data-dir", data, "serve", "--listen", listen]
    if host:
        command += ["--host", host]
    server = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    ready, _, _ = select.select([server.stdout], [], [], 10)
    line = server.stdout.readline() if ready else ""
    name = host or listen.rsplit(":", 1)[0]
    found = re.search(r"http://%s:(\d+)/#pair=([0-9a-f]{32})" % re.escape(name), line)
    if not found:
        server.kill()
        fail("no pairing address: %r" % line)
    return server, found
