# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The request helper against a real server on 127.0.0.1: what counts as a sent request,
what arrives, and that every failure ends within the time limit."""
import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

from harness.httpserver import HttpServer

TOOL = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "social_geturl")
LIMIT_MS = 1500
MARGIN_S = 8.0  # generous: a loaded machine may be slow to start the tool


def tool_env(limit_ms=LIMIT_MS):
    env = dict(os.environ)
    for name in ("http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                 "ALL_PROXY", "no_proxy", "NO_PROXY"):
        env.pop(name, None)
    if limit_ms is None:
        env.pop("VUR_HTTP_TIMEOUT_MS", None)
    else:
        env["VUR_HTTP_TIMEOUT_MS"] = str(limit_ms)
    return env


def get(url, limit_ms=LIMIT_MS, **kw):
    """(result, seconds, stdout) of one SimpleGetURL call."""
    start = time.monotonic()
    r = subprocess.run([TOOL, url], env=tool_env(limit_ms), capture_output=True, timeout=60,
                       **kw)
    out = r.stdout.decode()
    return r.returncode == 0, time.monotonic() - start, out


class SimpleGetUrlTest(unittest.TestCase):
    def setUp(self):
        self.srv = HttpServer().start()
        self.addCleanup(self.srv.stop)

    def test_ok_answer_is_true_and_the_url_goes_out_byte_for_byte(self):
        ok, _, out = get(self.srv.url("/ok?n=Tom+%26+Jerry&e=a%40b.c&raw=%41"))
        self.assertTrue(ok)
        self.assertEqual(out, "true\n")
        req = self.srv.wait_for_request(timeout=10)
        self.assertEqual(req.line, "GET /ok?n=Tom+%26+Jerry&e=a%40b.c&raw=%41 HTTP/1.1")
        self.assertEqual(self.srv.count(), 1)

    def test_mac_roman_bytes_of_the_url_are_what_arrives(self):
        # A pre-encoded value arrives as it was built; the helper adds no escaping.
        ok, _, _ = get(self.srv.url("/m?p=Caf%8E"))
        self.assertTrue(ok)
        self.assertEqual(self.srv.wait_for_request(timeout=10).target, "/m?p=Caf%8E")

    def test_error_statuses_are_failures(self):
        for status in (400, 404, 500, 503):
            with self.subTest(status=status):
                self.srv.set("/e%d" % status, status=status)
                ok, _, _ = get(self.srv.url("/e%d" % status))
                self.assertFalse(ok)

    def test_redirect_is_an_answer_and_is_not_followed(self):
        self.srv.set("/moved", status=302, headers={"Location": "/elsewhere"})
        ok, _, _ = get(self.srv.url("/moved"))
        self.assertTrue(ok)
        self.srv.wait_for_request(timeout=10)
        self.assertEqual([r.path for r in self.srv.requests], ["/moved"])

    def test_refused_connection_is_false(self):
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
        s.close()
        ok, _, _ = get("http://127.0.0.1:%d/x" % port)
        self.assertFalse(ok)

    def test_silent_server_is_false_within_the_limit(self):
        self.srv.set("/hang", hang=True)
        ok, took, _ = get(self.srv.url("/hang"))
        self.assertFalse(ok)
        self.assertGreaterEqual(took, LIMIT_MS / 1000.0 - 0.1)
        self.assertLess(took, LIMIT_MS / 1000.0 + MARGIN_S)
        self.assertEqual(self.srv.wait_for_request(timeout=10).path, "/hang")

    def test_silent_server_meets_the_built_in_limit_without_the_variable(self):
        self.srv.set("/hang", hang=True)
        ok, took, _ = get(self.srv.url("/hang"), limit_ms=None)
        self.assertFalse(ok)
        self.assertGreaterEqual(took, 14.9)
        self.assertLess(took, 15 + MARGIN_S)

    def test_slow_drip_ends_within_the_limit(self):
        self.srv.set("/drip", drip=(8, 0.25), body_size=4096)
        ok, took, _ = get(self.srv.url("/drip"))
        self.assertFalse(ok)
        self.assertLess(took, LIMIT_MS / 1000.0 + MARGIN_S)

    def test_huge_body_is_read_and_dropped(self):
        self.srv.set("/big", body_size=32 * 1024 * 1024)
        ok, took, out = get(self.srv.url("/big"), limit_ms=None)
        self.assertTrue(ok)
        self.assertEqual(out, "true\n")  # nothing of the body on stdout
        self.assertLess(took, 15 + MARGIN_S)

    def test_reset_or_closed_mid_answer_is_false(self):
        self.srv.set("/reset", reset_after=10, body_size=100000)
        self.srv.set("/close", close=True)
        for path in ("/reset", "/close"):
            with self.subTest(path=path):
                ok, _, _ = get(self.srv.url(path))
                self.assertFalse(ok)

    def test_closed_stdout_does_not_fail_a_sent_request(self):
        r = subprocess.run([TOOL, self.srv.url("/ok")], env=tool_env(),
                           preexec_fn=lambda: os.close(1), stderr=subprocess.DEVNULL,
                           timeout=60)
        self.assertEqual(r.returncode, 0)
        self.srv.wait_for_request(timeout=10)

    def test_unresolvable_host_is_false(self):
        ok, took, _ = get("http://no-such-host.invalid/x")
        self.assertFalse(ok)
        self.assertLess(took, LIMIT_MS / 1000.0 + MARGIN_S)

    def test_urls_that_cannot_be_sent_as_they_are_fail_without_a_request(self):
        for url in (self.srv.url("/\u0142"), "file:///etc/hostname",
                    "ftp://127.0.0.1:%d/x" % self.srv.port, ""):
            with self.subTest(url=url):
                ok, _, _ = get(url)
                self.assertFalse(ok)
        self.assertEqual(self.srv.count(), 0)


def linked_path(program, soname):
    """Where the loader finds soname for program, or None."""
    out = subprocess.run(["ldd", program], capture_output=True, text=True, timeout=60).stdout
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0] == soname and parts[1] == "=>":
            return parts[2]
    return None


class CurlLoadedOnDemandTest(unittest.TestCase):
    """libcurl is not mapped at start-up but taken at the first request; a libcurl that
    cannot be used makes the request fail, never the program."""

    def test_the_launcher_does_not_link_libcurl(self):
        vur = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "vur")
        if not os.path.exists(vur):
            self.skipTest("vur not built")
        out = subprocess.run(["ldd", vur], capture_output=True, text=True, timeout=60).stdout
        self.assertIn("libglib-2.0.so.0", out)
        self.assertNotIn("libcurl", out)

    def test_unusable_libcurl_is_a_failed_request(self):
        srv = HttpServer().start()
        self.addCleanup(srv.stop)
        with tempfile.TemporaryDirectory(prefix="vur-nocurl-") as tmp:
            fakes = {"empty file": None}
            zlib = linked_path(TOOL, "libz.so.1")
            if zlib:
                fakes["library without the calls"] = zlib
            for what, source in fakes.items():
                with self.subTest(what):
                    # Both names the launcher tries, so neither flavour is found usable.
                    for name in ("libcurl.so.4", "libcurl-gnutls.so.4"):
                        target = os.path.join(tmp, name)
                        if source:
                            shutil.copyfile(source, target)
                        else:
                            open(target, "wb").close()
                    env = tool_env()
                    env["LD_LIBRARY_PATH"] = tmp
                    r = subprocess.run([TOOL, srv.url("/unsent")], env=env, capture_output=True,
                                       timeout=60)
                    self.assertEqual((r.returncode, r.stdout), (1, b"false\n"), r.stderr)
        # The real library still works, and is the only one that reached the server.
        ok, _, _ = get(srv.url("/sent"))
        self.assertTrue(ok)
        srv.wait_for_request(timeout=10)
        self.assertEqual([r.path for r in srv.requests], ["/sent"])


if __name__ == "__main__":
    unittest.main()
