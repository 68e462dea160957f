#!/usr/bin/python3
"""The web page in a real browser: headless Chromium driven by Selenium pairs from the address
`tallyholm serve` prints (by a LAN-style name mapped to the loopback), and then draws every page
at a phone's width with its charts, with no console error and no policy violation.
  browser_test.py TALLYHOLM MKSAMPLE [SCREENSHOT.png]
Status 77 (skipped) where Chromium, its driver or Selenium is missing."""
import os
import subprocess
import sys
import tempfile

from browser_lib import PHONE_WIDTH, browser, fail, need_chromium, serve
from selenium.webdriver.support.ui import WebDriverWait

NAME = "golf.lan"


def errors_of(driver):
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def check_page(driver, base, path, charts):
    driver.get(base + path)
    title = driver.title
    if not title.endswith(" - Tallyholm") or title.startswith("Pair"):
        fail("%s: title %r" % (path, title))
    width = driver.execute_script("return document.documentElement.scrollWidth")
    view = driver.execute_script("return window.innerWidth")
    if width > view:
        fail("%s: %d pixels wide in a window of %d" % (path, width, view))
    drawn = driver.execute_script(
        "return Array.from(document.querySelectorAll('svg')).map(function (s) {"
        "  var r = s.getBoundingClientRect();"
        "  return [r.width, r.height, s.querySelector('title').textContent]; })")
    if len(drawn) != charts:
        fail("%s: %d charts, not %d" % (path, len(drawn), charts))
    for w, h, name in drawn:
        if not (0 < w <= view and h > 0):
            fail("%s: chart %r drawn %gx%g" % (path, name, w, h))
    problems = errors_of(driver)
    if problems:
        fail("%s: console: %s" % (path, problems))


def main():
    need_chromium()
    program, mksample = sys.argv[1], sys.argv[2]
    screenshot = sys.argv[3] if len(sys.argv) > 3 else ""
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "golf")
        subprocess.run([mksample, data], check=True, stdout=subprocess.DEVNULL)
        server, found = serve(program, data, "127.0.0.1:0", NAME)
        try:
            port = found.group(1)
            base = "http://%s:%s" % (NAME, port)
            driver = browser(os.path.join(work, "profile"),
                             "--host-resolver-rules=MAP %s 127.0.0.1" % NAME)
            try:
                driver.get(found.group(0))
                try:
                    WebDriverWait(driver, 10).until(lambda d: d.title == "Golfers - Tallyholm")
                except Exception:
                    fail("pairing did not end on the golfers: %r at %s, %s" % (driver.title, driver.current_url, errors_of(driver)))
                if driver.current_url != base + "/":
                    fail("after pairing the address is " + driver.current_url)
                cookies = {c["name"]: c for c in driver.get_cookies()}
                cookie = cookies.get("tallyholm-" + port)
                if not cookie or not cookie["httpOnly"] or cookie.get("sameSite") != "Strict":
                    fail("the session cookie: %r" % cookies)
                if driver.execute_script("return document.cookie") != "":
                    fail("the page's script sees the session cookie")
                problems = errors_of(driver)
                if problems:
                    fail("pairing: console: %s" % problems)
                driver.back()
                if "#pair" in driver.current_url:
                    fail("the token stays in the history: " + driver.current_url)
                check_page(driver, base, "/", 0)
                check_page(driver, base, "/golfer?name=ANN%20LEE&counter=3", 4)
                if screenshot:
                    driver.set_window_size(PHONE_WIDTH, 1400)
                    driver.save_screenshot(screenshot)
                check_page(driver, base, "/golfer?name=ANN%20LEE&course=BIRCH%20HOLLOW%20GC", 4)
                check_page(driver, base, "/courses", 0)
                check_page(driver, base, "/rankings?by=3", 0)
            finally:
                driver.quit()
        finally:
            server.terminate()
            server.wait(timeout=10)
    print("browser_test: passed")


main()
