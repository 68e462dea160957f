#!/usr/bin/python3
"""Rounds entered on the web page in a real browser: headless Chromium driven by Selenium pairs
with `tallyholm serve`, then enters a round that `tallyholm history` finds; one while the
directory is held as the screens hold it, shown as waiting and stored once they let go; one
with the browser's network switched off, stored once it is back; a refused score shown beside
its hole with its reason; one kept across a restart of the server until the browser is paired
again; and the 100th round of a golfer, asked and moved to the history.
  round_browser_test.py TALLYHOLM MKSAMPLE
Status 77 (skipped) where Chromium, its driver or Selenium is missing."""
import fcntl
import os
import re
import subprocess
import sys
import tempfile

import browser_lib
from browser_lib import browser, fail
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import Select, WebDriverWait

PROGRAM = MKSAMPLE = ""


def serve(data, port=0):
    server, found = browser_lib.serve(PROGRAM, data, "127.0.0.1:%d" % port)
    return server, found.group(0)


def policy_violations(driver):
    # A refused or held round is a 4xx answer the console notes; only a policy violation or a
    # script error is a fault.
    return [entry["message"] for entry in driver.get_log("browser")
            if entry["level"] == "SEVERE" and "status of 4" not in entry["message"]
            and "ERR_INTERNET_DISCONNECTED" not in entry["message"]]


def wait_for(driver, what, check, seconds=25):
    try:
        WebDriverWait(driver, seconds, poll_frequency=0.2).until(lambda d: check())
    except Exception:
        fail("%s: not within %d s; status %r, waiting %r, %s" % (
            what, seconds, status(driver), waiting(driver), policy_violations(driver)))


# Read by the page's own script, in one step, as the page redraws the list while it sends.
def status(driver):
    return driver.execute_script(
        "var s = document.getElementById('round-status'); return s ? s.textContent : '';")


def waiting(driver):
    return driver.execute_script(
        "return Array.from(document.querySelectorAll('#waiting-list li'))"
        ".map(function (li) { return li.textContent; });")


def enter_round(driver, base, date, scores, golfer=0):
    """Opens the form and fills it: the golfer by place, the date, eighteen holes, each score
    typed but the first hole's, stepped from its par with the + and - buttons."""
    driver.get(base + "/round")
    wait_for(driver, "the round form", lambda: driver.title == "Enter a round - Tallyholm")
    Select(driver.find_element(By.ID, "golfer")).select_by_index(golfer)
    name = Select(driver.find_element(By.ID, "golfer")).first_selected_option.text
    field = driver.find_element(By.ID, "date")
    field.clear()
    field.send_keys(date)
    par = int(driver.find_element(By.CSS_SELECTOR, "#par-1 .par-value").text)
    plus = driver.find_element(By.CSS_SELECTOR, "button.step[data-hole='1'][data-step='1']")
    minus = driver.find_element(By.CSS_SELECTOR, "button.step[data-hole='1'][data-step='-1']")
    plus.click()  # the par
    for _ in range(scores[0] - par + 1):
        plus.click()
    minus.click()
    if driver.find_element(By.ID, "score-1").get_attribute("value") != str(scores[0]):
        fail("the step buttons gave %r for %d" % (
            driver.find_element(By.ID, "score-1").get_attribute("value"), scores[0]))
    for hole, score in enumerate(scores[1:], start=2):
        driver.find_element(By.ID, "score-%d" % hole).send_keys(str(score))
    driver.find_element(By.ID, "counter-3").send_keys("31")
    return name


def store(driver):
    driver.find_element(By.CSS_SELECTOR, "button.store").click()


def history_has(data, golfer, line):
    listed = subprocess.run([PROGRAM, "--data-dir", data, "history", "--golfer", golfer],
                            capture_output=True, text=True)
    return len(re.findall(line, listed.stdout))


def hold_as_the_screens_do(data):
    fd = os.open(data, os.O_RDONLY | os.O_DIRECTORY)
    fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    with open(os.path.join(data, ".tallyholm.claim"), "w") as holder:
        holder.write("screens %d\n" % os.getpid())
    return fd


def let_go(data, fd):
    os.unlink(os.path.join(data, ".tallyholm.claim"))
    os.close(fd)


def rounds_in_the_sample(work):
    data = os.path.join(work, "golf")
    subprocess.run([MKSAMPLE, data], check=True, stdout=subprocess.DEVNULL)
    server, address = serve(data)
    base = address.split("/#")[0]
    driver = browser(os.path.join(work, "profile"))
    try:
        driver.get(address)
        wait_for(driver, "pairing", lambda: "#pair" not in driver.current_url and
                 not driver.title.startswith("Pair"))

        # A round entered and found by the command line.
        golfer = enter_round(driver, base, "27-01-01", [4] + [3] * 17)
        store(driver)
        wait_for(driver, "the round stored", lambda: status(driver).startswith("Stored:"))
        if history_has(data, golfer, r"2027-01-01 .* 18 +55 ") != 1:
            fail("history does not list the round once")

        # While the screens hold the directory: waiting, then stored once they let go.
        held = hold_as_the_screens_do(data)
        enter_round(driver, base, "27-01-02", [5] * 18)
        store(driver)
        wait_for(driver, "the round waiting", lambda: any(
            "Tallyholm is open on the computer" in item for item in waiting(driver)))
        if history_has(data, golfer, r"2027-01-02 ") != 0:
            fail("a round was stored while the screens held the directory")
        let_go(data, held)
        wait_for(driver, "the waiting round stored", lambda: not waiting(driver))
        if history_has(data, golfer, r"2027-01-02 .* 18 +90 ") != 1:
            fail("the round that waited is not listed once")

        # Offline: kept, and sent when the network is back.
        driver.set_network_conditions(offline=True, latency=0, download_throughput=-1,
                                      upload_throughput=-1)
        enter_round_offline(driver, golfer)
        wait_for(driver, "the round waiting offline", lambda: any(
            "no network" in item for item in waiting(driver)))
        driver.set_network_conditions(offline=False, latency=0, download_throughput=-1,
                                      upload_throughput=-1)
        wait_for(driver, "the offline round stored", lambda: not waiting(driver))
        if history_has(data, golfer, r"2027-01-03 .* 18 +72 ") != 1:
            fail("the round entered offline is not listed once")

        # A refused score, beside its hole.
        enter_round(driver, base, "27-01-04", [4] * 18)
        field = driver.find_element(By.ID, "score-7")
        field.clear()
        field.send_keys("0")
        store(driver)
        refusal = driver.find_element(By.CSS_SELECTOR, ".refusal[data-field='score.7']")
        wait_for(driver, "the refusal", lambda: refusal.text == "a score from 1 to 99 is needed")
        if driver.find_element(By.ID, "score-7").get_attribute("value") != "0" or waiting(driver):
            fail("the refused round is not back in the form")
        if history_has(data, golfer, r"2027-01-04 ") != 0:
            fail("a refused round was stored")
        problems = policy_violations(driver)
        if problems:
            fail("console: %s" % problems)

        # Across a lost session: the server restarted on its port while the round waited; the
        # round waits on until the browser is paired again, then it is sent.
        held = hold_as_the_screens_do(data)
        enter_round(driver, base, "27-01-06", [6] * 18)
        store(driver)
        wait_for(driver, "the round waiting", lambda: any(
            "Tallyholm is open on the computer" in item for item in waiting(driver)))
        server.terminate()
        server.wait(timeout=10)
        server, address = serve(data, int(base.rsplit(":", 1)[1]))
        let_go(data, held)
        wait_for(driver, "the round waiting for pairing", lambda: any(
            "not paired" in item for item in waiting(driver)))
        driver.get(address)
        wait_for(driver, "pairing again", lambda: "#pair" not in driver.current_url and
                 not driver.title.startswith("Pair"))
        driver.get(base + "/round")
        wait_for(driver, "the round sent after pairing", lambda: status(driver).startswith(
            "Stored:") and not waiting(driver))
        if history_has(data, golfer, r"2027-01-06 .* 18 +108 ") != 1:
            fail("the round that waited for pairing is not listed once")
    finally:
        driver.quit()
        server.terminate()
        server.wait(timeout=10)


def enter_round_offline(driver, golfer):
    """The form is already open from before the network went: the page is not loaded again."""
    del golfer
    field = driver.find_element(By.ID, "date")
    field.clear()
    field.send_keys("27-01-03")
    for hole in range(1, 19):
        driver.find_element(By.ID, "score-%d" % hole).send_keys("4")
    store(driver)


def the_hundredth_round(work):
    data = os.path.join(work, "full")
    subprocess.run([MKSAMPLE, data, "2x2x99"], check=True, stdout=subprocess.DEVNULL)
    server, address = serve(data)
    base = address.split("/#")[0]
    driver = browser(os.path.join(work, "profile-full"))
    try:
        driver.get(address)
        wait_for(driver, "pairing", lambda: "#pair" not in driver.current_url and
                 not driver.title.startswith("Pair"))
        golfer = enter_round(driver, base, "27-01-05", [6] * 18)
        store(driver)
        try:
            WebDriverWait(driver, 15).until(expected_conditions.alert_is_present())
        except Exception:
            fail("the 100th round was not asked: %r" % status(driver))
        question = driver.switch_to.alert.text
        if question != "99 Rounds Stored - Move Oldest to History?":
            fail("asked %r" % question)
        driver.switch_to.alert.accept()
        wait_for(driver, "the 100th round stored", lambda: status(driver).startswith("Stored:"))
        stem = {"ANN LEE": "ALEE"}.get(golfer, "")
        if stem and os.path.getsize(os.path.join(data, stem + ".GLH")) != 101:
            fail("the oldest round did not move to the history file")
        if history_has(data, golfer, r"2027-01-05 .* 18 +108 ") != 1:
            fail("the 100th round is not listed once")
        listed = subprocess.run([PROGRAM, "--data-dir", data, "history", "--golfer", golfer],
                                capture_output=True, text=True).stdout
        if len([line for line in listed.splitlines() if re.match(r"\d{4}-\d\d-\d\d ", line)]) != 100:
            fail("history does not list the 100 rounds")
    finally:
        driver.quit()
        server.terminate()
        server.wait(timeout=10)


def main():
    global PROGRAM, MKSAMPLE
    browser_lib.need_chromium()
    PROGRAM, MKSAMPLE = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        rounds_in_the_sample(work)
        the_hundredth_round(work)
    print("round_browser_test: passed")


main()
