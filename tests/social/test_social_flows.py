# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The tell-a-friend dialog and the newsletter sign-up as a player meets them: a real window
under Xvfb, pointer and keys through xdotool, a loopback server that records requests."""
import os
import subprocess
import threading
import time
import unittest
from urllib.parse import parse_qs

from harness import display
from harness.httpserver import HttpServer
from social_session import (LIMIT_MS, STRINGS, SUB_PATH, TAF_PATH, Session, sheet_pixel,
                            text_of)

SEND = (50, 240)       # inside the send button's hot zone
DETAILS = (145, 240)
CLOSE = (230, 240)
OUTSIDE = (300, 100)

# How long a silent server may take before the box says the request failed.
LATE = LIMIT_MS / 1000.0 + 10.0


class FlowTest(display.DisplayCase):
    backend = "x11"
    tools = ("import",)

    def setUp(self):
        self.srv = HttpServer().start()
        self.addCleanup(self.srv.stop)

    def session(self, **kw):
        s = Session(self.x, self.srv, **kw)
        self.addCleanup(s.remove)
        self.addCleanup(s.close)
        return s

    def assert_no_request(self):
        self.assertEqual([r.line for r in self.srv.requests], [])


class TellAFriendTest(FlowTest):
    def valid(self, s, name="Ann"):
        s.set_fields(name, "ann@example.com", "Bob", "bob@example.org")

    def press_send(self, s):
        s.move_in_dialog(*SEND)
        s.click()

    def test_title_background_labels_and_button_looks(self):
        s = self.session()
        origin = s.open_dialog()
        self.assertEqual(s.dialog_title, "Tell a friend about Caf\u00e9 Game")
        shot = s.screenshot_until(
            lambda shot: s.pixel(shot, origin, 10, 228) == sheet_pixel(417, 152))
        self.assertEqual(s.pixel(shot, origin, 330, 5), (27, 18, 9))
        self.assertEqual(s.pixel(shot, origin, 5, 275), (27, 18, 9))
        # Each button's first piece in its normal look: (start + d) shows sheet (source + d).
        for start, source in (((10, 228), (417, 152)), ((132, 228), (417, 206)),
                              ((185, 230), (232, 350))):
            for d in ((0, 0), (3, 5), (9, 20)):
                self.assertEqual(s.pixel(shot, origin, start[0] + d[0], start[1] + d[1]),
                                 sheet_pixel(source[0] + d[0], source[1] + d[1]))
        # The send button's third piece starts where the first two end (x 10 + 28 + 10).
        self.assertEqual(s.pixel(shot, origin, 48, 230), sheet_pixel(136, 374))
        # The first label is drawn in light yellow above its baseline (anti-aliased, so
        # only its colour's direction is checked).
        row = [s.pixel(shot, origin, x, y) for x in range(10, 120) for y in range(12, 20)]
        self.assertTrue(any(r > 180 and g > 180 and r - b > 40 for r, g, b in row))
        # Hovered, the send button shows its highlighted pieces, the others stay normal.
        flags, _ = s.move_in_dialog(*SEND)
        self.assertEqual(flags, (1, 0, 0))
        s.expect(r"dialog paint flags 1 0 0")
        shot = s.screenshot_until(
            lambda shot: s.pixel(shot, origin, 13, 233) == sheet_pixel(448, 157))
        self.assertEqual(s.pixel(shot, origin, 13, 233), sheet_pixel(448, 157))
        self.assertEqual(s.pixel(shot, origin, 38, 232), sheet_pixel(116, 352))
        self.assertEqual(s.pixel(shot, origin, 135, 233), sheet_pixel(420, 211))

    def test_a_product_name_absent_or_without_mac_roman_form_is_the_empty_text(self):
        for name in (None, "\u0141\u00f3d\u017a"):
            with self.subTest(name=name):
                self.srv.clear()
                s = self.session(manifest={"name": name})
                s.open_dialog()
                self.assertEqual(s.dialog_title, "Tell a friend about ")
                self.valid(s)
                self.press_send(s)
                xid, caption, _, _ = s.expect_box()
                self.assertEqual(caption, text_of("congrats"))
                s.dismiss_box(xid)
                self.assertEqual(self.srv.wait_for_request(timeout=WAIT_REQUEST).query,
                                 "n=Ann&p=&e=ann%40example.com&fn=Bob&fe=bob%40example.org")
                s.close()

    def test_checks_stop_at_the_first_failure_in_order(self):
        s = self.session()
        s.open_dialog()
        rows = [
            (("", "", "", ""), "plzprvynam"),
            ((" ", "a@b.c", "Bob", "bob@example.org"), "plzprovalem"),
            (("Ann", "ann@example", "Bob", "bob@example.org"), "plzprovalem"),
            (("Ann", "ab@c.d", "", "bob@example.org"), "plzprvurfnam"),
            (("Ann", "ab@c.d", "Bob", "bob@"), "plzprovalem"),
            (("Ann", "ab@c.d", "Bob", "x@y.z"), "plzprovalem"),
            (("Ann", "ann@example.com", "Bob", "\u0142@b.cd"), "plzprovalem"),
        ]
        s.move_in_dialog(*SEND)
        for fields, key in rows:
            with self.subTest(fields=fields):
                s.set_fields(*fields)
                s.click()
                xid, caption, text, _ = s.expect_box()
                self.assertEqual((caption, text), (text_of("unabltosen"), text_of(key)))
                s.dismiss_box(xid)
                s.expect(r"dialog msg 513 .* result 0")
        self.assert_no_request()
        # The dialog is still there with what was typed: a valid set now goes out.
        self.valid(s)
        s.click()
        xid, caption, _, _ = s.expect_box()
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)
        self.assertEqual(self.srv.count(), 1)

    def test_missing_template_is_reported_before_anything_else(self):
        s = self.session(manifest={"tell_a_friend_url": None})
        s.open_dialog()
        for fields in (("", "", "", ""), ("Ann", "ann@example.com", "Bob", "bob@example.org")):
            s.set_fields(*fields)
            self.press_send(s)
            xid, caption, text, _ = s.expect_box()
            self.assertEqual((caption, text), (text_of("unabltosen"), text_of("thfiunav")))
            s.dismiss_box(xid)
            s.move_in_dialog(*OUTSIDE)
        self.assert_no_request()

    def test_send_reaches_the_server_as_five_values_and_the_dialog_stays(self):
        s = self.session()
        s.open_dialog()
        s.type_fields("Tom & Jerry", "tom@example.com", "50% Bob %%s", "a b@c.de")
        self.press_send(s)
        req = self.srv.wait_for_request(timeout=WAIT_REQUEST)
        xid, caption, text, _ = s.expect_box()
        self.assertEqual((caption, text), (text_of("congrats"), text_of("telafok")))
        s.dismiss_box(xid)
        self.assertEqual(req.path, TAF_PATH)
        self.assertEqual(req.query, "n=Tom+%26+Jerry&p=Caf%8E+Game&e=tom%40example.com"
                                    "&fn=50%25+Bob+%25%25s&fe=a+b%40c.de")
        values = parse_qs(req.query, keep_blank_values=True, encoding="mac_roman")
        self.assertEqual(values, {"n": ["Tom & Jerry"], "p": ["Caf\u00e9 Game"],
                                  "e": ["tom@example.com"], "fn": ["50% Bob %%s"],
                                  "fe": ["a b@c.de"]})
        # Still open, fields as typed: the same press sends the same request again.
        s.click()
        again = self.srv.wait_for_request(2, timeout=WAIT_REQUEST)
        xid, caption, _, _ = s.expect_box()
        s.dismiss_box(xid)
        self.assertEqual(again.line, req.line)

    def test_a_real_fast_double_click_on_send_sends_once(self):
        # The first press sends at once and then opens its report box, which is modal. The
        # second press of a fast double click is handled only after that, while the box is
        # up, so it goes to the box and never reaches the dialog: one request, one box.
        s = self.session()
        s.open_dialog()
        self.valid(s)
        s.move_in_dialog(*SEND)
        mark = s.mark()
        s.xdo("click", "--repeat", "2", "--delay", "40", "1")
        xid, caption, _, _ = s.expect_box()
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)
        s.expect(r"dialog msg 513 at 50 240 flags 1 0 0")
        # Anything the second press could still cause comes before this move's report.
        s.move_in_dialog(*OUTSIDE)
        taken = s.taken_since(mark)
        self.assertEqual(len([l for l in taken if l.startswith("dialog msg 513")]), 1, taken)
        self.assertEqual(len([l for l in taken if l.startswith("box xid=")]), 1, taken)
        self.assertEqual(self.srv.count(), 1)

    def test_the_second_press_of_a_double_click_sends_again(self):
        # A second press the dialog actually gets sends again. A real fast double click
        # never gets that far (the test above): its second press goes to the modal box of
        # the first. Here the second click comes after the box is dismissed, and a long
        # double-click time keeps it the second click of the series, which the dialog gets
        # as WM_LBUTTONDBLCLK followed by WM_LBUTTONDOWN.
        s = self.session(double_click_ms=10000)
        s.open_dialog()
        self.valid(s)
        s.move_in_dialog(*SEND)
        s.click()
        xid, caption, _, _ = s.expect_box()
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)
        s.expect(r"dialog msg 513 at 50 240")
        # The press message is reported once the procedure has returned, after its box.
        s.click()
        s.expect(r"dialog msg 515 at 50 240 flags 1 0 0 invalidated 0 result 0")
        xid, caption, _, _ = s.expect_box()
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)
        s.expect(r"dialog msg 513 at 50 240")
        self.assertEqual(self.srv.count(), 2)
        self.assertEqual(self.srv.requests[0].line, self.srv.requests[1].line)

    def test_hover_zones_have_strict_lower_and_inclusive_upper_bounds(self):
        s = self.session()
        s.open_dialog()
        steps = [
            ((11, 231), (1, 0, 0), 1),
            ((10, 240), (0, 0, 0), 1),
            ((104, 252), (1, 0, 0), 1),
            ((105, 252), (0, 0, 0), 1),
            ((50, 230), (0, 0, 0), 0),
            ((50, 253), (0, 0, 0), 0),
            ((132, 230), (0, 1, 0), 1),
            ((158, 253), (0, 1, 0), 0),
            ((131, 240), (0, 0, 0), 1),
            ((159, 240), (0, 0, 0), 0),
            ((186, 231), (0, 0, 1), 1),
            ((279, 252), (0, 0, 1), 0),
            ((280, 252), (0, 0, 0), 1),
            ((185, 240), (0, 0, 0), 0),
            # Straight from send onto details: one flag cleared, one set, two requests.
            (SEND, (1, 0, 0), 1),
            (DETAILS, (0, 1, 0), 2),
            (CLOSE, (0, 0, 1), 2),
            (OUTSIDE, (0, 0, 0), 1),
        ]
        for point, flags, repaints in steps:
            with self.subTest(point=point):
                self.assertEqual(s.move_in_dialog(*point), (flags, repaints))

    def test_presses_on_the_drawn_edge_of_send_do_nothing(self):
        s = self.session()
        s.open_dialog()
        self.valid(s)
        for point in ((10, 240), (50, 230)):
            with self.subTest(point=point):
                self.assertEqual(s.move_in_dialog(*point), ((0, 0, 0), 0))
                mark = s.mark()
                s.click()
                s.expect(r"dialog msg 513 at %d %d flags 0 0 0" % point)
                self.assertFalse([l for l in s.taken_since(mark) if l.startswith("box")])
        self.assert_no_request()

    def test_failed_requests_are_reported_for_the_main_window_within_the_limit(self):
        s = self.session()
        s.open_dialog()
        self.valid(s)
        s.move_in_dialog(*SEND)
        for behaviour in ({"status": 404}, {"status": 500}, {"hang": True}):
            with self.subTest(behaviour=behaviour):
                self.srv.set(TAF_PATH, **behaviour)
                started = time.monotonic()
                s.click()
                xid, caption, text, _ = s.expect_box(timeout=LATE)
                self.assertLess(time.monotonic() - started, LATE)
                self.assertEqual((caption, text), (text_of("cnotsubem"), text_of("cnrcminser")))
                s.dismiss_box(xid)
        self.assertEqual(self.srv.count(), 3)

    def test_busy_cursor_while_the_request_runs(self):
        self.srv.set(TAF_PATH, hang=True)
        s = self.session()
        s.open_dialog()
        self.valid(s)
        s.move_in_dialog(*SEND)
        normal = s.cursor()
        s.click()
        self.srv.wait_for_request(timeout=WAIT_REQUEST)
        busy = s.cursor()
        self.assertNotEqual(busy, normal)
        self.assertNotEqual(busy[0], "left_ptr")
        xid, _, _, _ = s.expect_box(timeout=LATE)
        s.dismiss_box(xid)
        s.expect(r"dialog msg 513")
        self.assertEqual(s.cursor(), normal)

    def test_the_windows_paint_and_answer_pings_while_a_request_runs(self):
        # The server answers 3 s after the request, and not before the checks are done.
        gate = threading.Event()
        self.addCleanup(gate.set)
        self.srv.set(TAF_PATH, delay=3.0, gate=gate)
        s = self.session(limit_ms=15000)
        origin = s.open_dialog()
        self.valid(s)
        s.move_in_dialog(*SEND)
        normal = s.cursor()
        s.click()
        self.srv.wait_for_request(timeout=WAIT_REQUEST)
        # The window manager's ping is answered by both windows during the wait.
        for xid in (s.dialog_xid, s.main_xid):
            self.assertTrue(s.wm_ping(xid, 2000), "window %s did not answer" % xid)
        self.assertNotEqual(s.cursor(), normal)
        # Covered by another window and uncovered again, the dialog paints itself.
        spot = OUTSIDE
        cover = subprocess.Popen(
            ["xmessage", "-geometry", "200x120+%d+%d" % (origin[0] + 220, origin[1] + 40),
             "cover"], env=self.x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(cover.kill)
        covered = s.screenshot_until(lambda shot: s.pixel(shot, origin, *spot) != (27, 18, 9))
        self.assertNotEqual(s.pixel(covered, origin, *spot), (27, 18, 9), "never covered")
        mark = s.mark()
        cover.kill()
        cover.wait(WAIT_REQUEST)
        s.expect(r"dialog paint")
        shown = s.screenshot_until(lambda shot: s.pixel(shot, origin, *spot) == (27, 18, 9))
        self.assertEqual(s.pixel(shown, origin, *spot), (27, 18, 9))
        # Pointer and keys are held off: another press on Send and typing come to nothing.
        s.warp(origin[0] + SEND[0] + 3, origin[1] + SEND[1])
        s.click()
        s.xdo("type", "--delay", "5", "zz")
        self.assertEqual(self.srv.count(), 1)
        self.assertEqual([l for l in s.taken_since(mark) if l.startswith("box")], [])
        gate.set()
        xid, caption, _, _ = s.expect_box(timeout=LATE)
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)
        # The press and the keys of the wait never reached the dialog.
        self.assertEqual([l for l in s.taken_since(mark) if l.startswith("dialog msg")], [])
        s.send("where")
        s.expect(r"where main")
        self.assertEqual(self.srv.count(), 1)
        self.assertEqual(s.cursor(), normal)

    def test_a_name_without_mac_roman_form_is_not_sent(self):
        s = self.session()
        s.open_dialog()
        self.valid(s, name="\u0141ukasz")
        self.press_send(s)
        xid, caption, text, _ = s.expect_box()
        self.assertEqual((caption, text), (text_of("cnotsubem"), text_of("cnrcminser")))
        s.dismiss_box(xid)
        self.assert_no_request()

    def test_details_box_then_close_ends_the_dialog_with_zero(self):
        s = self.session()
        s.open_dialog()
        s.move_in_dialog(*DETAILS)
        s.click()
        xid, caption, text, _ = s.expect_box()
        self.assertEqual((caption, text), (text_of("tellafrdetti"), text_of("tellafrexp")))
        s.dismiss_box(xid)
        s.move_in_dialog(*CLOSE)
        s.click()
        s.expect(r"dialog msg 2 ")
        s.expect(r"^taf result 0$")
        self.assert_no_request()

    def test_the_close_box_ends_the_dialog_as_its_close_button_does(self):
        s = self.session()
        s.open_dialog()
        self.x.close(int(s.dialog_xid))
        s.expect(r"dialog msg 2 ")
        s.expect(r"^taf result 0$")
        self.assert_no_request()

    def test_no_label_pixel_is_covered_by_a_field(self):
        # Large-text settings leave the fixed layout alone.
        for env in ({}, {"GDK_DPI_SCALE": "1.5"}):
            with self.subTest(env=env):
                self.check_labels_uncovered(env)

    def check_labels_uncovered(self, env):
        # Labels with dotted letters and descenders: the theme's 34-pixel fields once
        # covered the top rows of the label under them, the dots of the "i"s.
        labels = {"ynmae": "Your jiggly name", "yemail": "Your e-mail: ij",
                  "fname": "Friend's name: ijg", "femail": "Friend's e-mail: gij"}
        s = self.session(manifest={"strings": dict(STRINGS, **labels)}, env=env)
        origin = s.open_dialog()
        shot = s.screenshot_until(
            lambda shot: s.pixel(shot, origin, 10, 228) == sheet_pixel(417, 152))
        background = (27, 18, 9)

        def inked(x, y):
            r, g, b = s.pixel(shot, origin, x, y)
            return r > 180 and g > 180 and r - b > 40  # the labels' light yellow

        # Column 205 meets the four fields (x 10 to 209) and no label.
        rows = [y for y in range(0, 225) if s.pixel(shot, origin, 205, y) != background]
        fields = []
        for y in rows:
            if fields and fields[-1][1] == y - 1:
                fields[-1][1] = y
            else:
                fields.append([y, y])
        self.assertEqual(len(fields), 4, fields)
        for (top, bottom), baseline in zip(fields, (20, 70, 120, 170)):
            ink = [y for y in range(baseline - 16, baseline + 8) for x in range(10, 200)
                   if inked(x, y)]
            self.assertTrue(ink)
            # All of the label's ink lies within the font's ascent (11) and descent (3)...
            self.assertGreaterEqual(min(ink), baseline - 11)
            self.assertLessEqual(max(ink), baseline + 3)
            # ...and each field between its label's descent and the next label's ascent,
            # as tall as the sign-up box.
            self.assertGreater(top, baseline + 3)
            self.assertLess(bottom, baseline + 50 - 11)
            self.assertEqual(bottom - top + 1, 16)
        s.close()

    def test_at_scale_two_labels_are_drawn_at_device_resolution(self):
        # Upright strokes: each one's edge towards the background takes at most one device
        # pixel of antialiasing, as text laid out at two device pixels per point gives
        # (text drawn at one pixel per point and enlarged takes two or more).
        s = self.session(manifest={"strings": dict(STRINGS, ynmae="IIIIIIIII")},
                         env={"GDK_SCALE": "2"})
        s.open_dialog()
        left, top, width, height = self.x.content_box(int(s.dialog_xid))
        self.assertEqual((width, height), (680, 560))
        background = (27, 18, 9)
        shot = s.screenshot_until(
            lambda shot: s.pixel(shot, (left, top), 40, 30) != background)
        edges = []
        for y in range(26, 36):  # the middle of the capitals (baseline 20 at y 40)
            reds = [s.pixel(shot, (left, top), x, y) for x in range(16, 240)]
            x = 0
            while x < len(reds):
                if reds[x] == background:
                    x += 1
                    continue
                end = x
                while end < len(reds) and reds[end] != background:
                    end += 1
                stroke = [p[0] for p in reds[x:end]]
                full = max(i for i, r in enumerate(stroke) if r >= 0.9 * max(stroke))
                edges.append(len(stroke) - 1 - full)
                x = end
        self.assertEqual(len(edges), 9 * 10, edges)
        self.assertLessEqual(max(edges), 1, edges)


class SubscriptionTest(FlowTest):
    def subscribe(self, s, address):
        s.send("edit " + address)
        s.expect(r"^edit set")
        s.send("sub")

    def assert_unchanged(self, s, line):
        self.assertEqual(line.group(0), "sub done subscribed=0 editbox=1 badge=no")
        self.assertFalse(os.path.exists(os.path.join(s.config_home, "vur", "preferences")))

    def test_refusals_show_their_box_and_change_nothing(self):
        rows = [
            ({}, "a@b.c", "validemail"),
            ({}, "nobody-at-all", "validemail"),
            ({}, "ann@example", "validemail"),
            ({}, "\u0142ukasz@example.com", "validemail"),
            ({"subscribe_url": None}, "", "funav"),
            ({"subscribe_url": None}, "ann@example.com", "funav"),
        ]
        for manifest, address, key in rows:
            with self.subTest(address=address, manifest=manifest):
                s = self.session(manifest=manifest)
                self.subscribe(s, address)
                xid, caption, text, _ = s.expect_box()
                self.assertEqual((caption, text), (text_of("cannsu"), text_of(key)))
                s.dismiss_box(xid)
                self.assert_unchanged(s, s.expect(r"^sub done .*"))
                s.close()
        self.assert_no_request()

    def test_unreadable_box_does_nothing(self):
        s = self.session()
        s.send("editbroken")
        s.expect(r"^edit broken")
        mark = s.mark()
        s.send("sub")
        done = s.expect(r"^sub done .*")
        self.assertFalse([l for l in s.taken_since(mark) if l.startswith("box")])
        self.assertEqual(done.group(0), "sub done subscribed=0 editbox=1 badge=no")
        self.assert_no_request()

    def test_failed_request_tells_the_player_and_stores_nothing(self):
        for behaviour in ({"status": 404}, {"status": 503}, {"hang": True}, {"close": True}):
            with self.subTest(behaviour=behaviour):
                self.srv.clear()
                self.srv.set(SUB_PATH, **behaviour)
                s = self.session()
                started = time.monotonic()
                self.subscribe(s, "ann@example.com")
                xid, caption, text, _ = s.expect_box(timeout=LATE)
                self.assertLess(time.monotonic() - started, LATE)
                self.assertEqual((caption, text), (text_of("cnsm"), text_of("cnrcmms")))
                s.dismiss_box(xid)
                self.assert_unchanged(s, s.expect(r"^sub done .*"))
                self.assertEqual(self.srv.count(), 1)
                s.close()
                # A later run still offers the sign-up.
                again = self.session(config_home=s.config_home)
                self.assertFalse(again.subscribed_at_start)
                again.close()

    def test_product_name_absent_is_empty_and_without_mac_roman_form_fails(self):
        s = self.session(manifest={"name": None})
        self.subscribe(s, "ann@example.com")
        xid, caption, _, _ = s.expect_box()
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)
        self.assertEqual(self.srv.wait_for_request(timeout=WAIT_REQUEST).query,
                         "p=&m=ann%40example.com")
        s.close()
        self.srv.clear()
        # The product name says which newsletter; without its bytes nothing is sent.
        s = self.session(manifest={"name": "\u0141\u00f3d\u017a"})
        self.subscribe(s, "ann@example.com")
        xid, caption, text, _ = s.expect_box()
        self.assertEqual((caption, text), (text_of("cnsm"), text_of("cnrcmms")))
        s.dismiss_box(xid)
        self.assert_unchanged(s, s.expect(r"^sub done .*"))
        self.assert_no_request()

    def test_success_stores_the_preference_and_draws_the_badge_after_the_box(self):
        s = self.session()
        self.assertFalse(s.subscribed_at_start)
        s.xdo("windowactivate", "--sync", s.main_xid)
        s.type_at(s.main_origin, 480, 368, "ann lee@example.com")
        s.send("sub")
        req = self.srv.wait_for_request(timeout=WAIT_REQUEST)
        self.assertEqual(req.line, "GET /sub?p=Caf%8E%20Game&m=ann%20lee%40example.com HTTP/1.1")
        xid, caption, text, badge = s.expect_box()
        self.assertEqual((caption, text), (text_of("congrats"), text_of("succsub")))
        self.assertFalse(badge, "the badge must wait until the box is dismissed")
        mark = s.mark()
        s.dismiss_box(xid)
        done = s.expect(r"^sub done .*")
        self.assertEqual(done.group(0), "sub done subscribed=1 editbox=0 badge=yes")
        self.assertEqual(s.taken_since(mark).count("invalidate main"), 1)
        s.expect(r"^main paint")
        s.send("where")
        w = s.expect(r"where main (-?\d+) (-?\d+)")
        origin = (int(w.group(1)), int(w.group(2)))
        shot = s.screenshot_until(
            lambda shot: s.pixel(shot, origin, 460, 306) == sheet_pixel(0, 153))
        for dx, dy in ((0, 0), (100, 40), (220, 84)):
            self.assertEqual(s.pixel(shot, origin, 460 + dx, 306 + dy), sheet_pixel(dx, 153 + dy))
        self.assertEqual(s.pixel(shot, origin, 459, 306), sheet_pixel(459, 6))
        self.assertTrue(os.path.exists(os.path.join(s.config_home, "vur", "preferences")))
        s.close()
        later = self.session(config_home=s.config_home)
        self.assertTrue(later.subscribed_at_start)

    def test_a_template_with_a_space_in_its_own_text_is_sent_encoded(self):
        url = self.srv.url(SUB_PATH + "?list=game news&x=a%20b&l=caf\u00e9|&p=%%s&m=%%s")
        s = self.session(manifest={"subscribe_url": url})
        self.subscribe(s, "ann@example.com")
        req = self.srv.wait_for_request(timeout=WAIT_REQUEST)
        self.assertEqual(req.line, "GET /sub?list=game%20news&x=a%20b&l=caf%8E%7C&p=Caf%8E%20Game"
                         "&m=ann%40example.com HTTP/1.1")
        xid, caption, _, _ = s.expect_box()
        self.assertEqual(caption, text_of("congrats"))
        s.dismiss_box(xid)

    def test_busy_cursor_while_the_sign_up_request_runs(self):
        self.srv.set(SUB_PATH, hang=True)
        s = self.session()
        s.warp(s.main_origin[0] + 100, s.main_origin[1] + 100)
        normal = s.cursor()
        self.subscribe(s, "ann@example.com")
        self.srv.wait_for_request(timeout=WAIT_REQUEST)
        self.assertNotEqual(s.cursor(), normal)
        xid, _, _, _ = s.expect_box(timeout=LATE)
        s.dismiss_box(xid)
        s.expect(r"^sub done")
        self.assertEqual(s.cursor(), normal)

    def test_joined_subscribes_without_a_request(self):
        s = self.session()
        s.send("joined")
        done = s.expect(r"^joined done .*")
        self.assertEqual(done.group(0), "joined done subscribed=1 editbox=0 badge=yes")
        self.assert_no_request()
        s.close()
        self.assertTrue(self.session(config_home=s.config_home).subscribed_at_start)


WAIT_REQUEST = 30.0

if __name__ == "__main__":
    unittest.main()
