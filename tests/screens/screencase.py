# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start-screen tests' fixture: the class's X server, an HTTP server on
127.0.0.1 and a temporary folder for each test, and bundles made in it on request."""
import os
import tempfile

from harness import bundle, display, httpserver

from test_screen_paint import skins, subscribe_beforehand


class ScreenTestCase(display.DisplayCase):
    backend = "x11"

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name
        self.server = httpserver.HttpServer()
        self.server.start()
        self.runs = 0

    def tearDown(self):
        self.server.stop()
        self.tmp.cleanup()

    def make(self, subscribed=False, **manifest):
        """A bundle of the test product, with a script game that leaves b.marker; stored
        as subscribed beforehand when asked."""
        spec = {"name": "Ab", "link_url": None,
                "subscribe_url": self.server.url("/sub?product=%%s&email=%%s"),
                "tell_a_friend_url": self.server.url("/taf?from=%%s&p=%s&m=%%s&to=%%s&tm=%%s")}
        spec.update(skins(self.work))
        spec.update(manifest)
        self.runs += 1
        b = bundle.make_bundle(os.path.join(self.work, "b%d" % self.runs), manifest=spec)
        b.marker = os.path.join(self.work, "game-ran-%d" % self.runs)
        b.add_script_game(body="#!/bin/sh\ntouch '%s'\n" % b.marker)
        if subscribed:
            subscribe_beforehand(b, spec["name"])
        return b
