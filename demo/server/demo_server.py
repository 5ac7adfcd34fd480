#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The demo product's web service: a tiny HTTP server on 127.0.0.1.

It answers the two requests the demo launcher sends, the newsletter subscription
(/subscribe) and the recommendation to a friend (/tellafriend), and prints every request it
gets, so a person running the demo sees exactly what the launcher sent.

    demo_server.py [--port N]     (default 8642; 0 picks a free port)

The first line printed is "listening 127.0.0.1 PORT"; then one block per request.
"""
import argparse
import http.server
import sys
from urllib.parse import parse_qsl, urlsplit

ANSWERS = {
    "/": "This is the demo product's web page.",
    "/subscribe": "Thank you: the address is on the demo newsletter list.",
    "/tellafriend": "Thank you: the demo told your friend about the game.",
}


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "vur-demo-server"

    def do_GET(self):
        parts = urlsplit(self.path)
        self._report(parts)
        text = ANSWERS.get(parts.path)
        status = 200 if text is not None else 404
        body = (text or "Nothing here.").encode("utf-8") + b"\n"
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def _report(self, parts):
        lines = ["demo server: " + self.requestline]
        # The launcher sends Mac Roman bytes; show them as such when they are not UTF-8.
        for name, value in parse_qsl(parts.query, keep_blank_values=True,
                                     encoding="mac_roman"):
            lines.append("    %s = %s" % (name, value))
        print("\n".join(lines), flush=True)

    def log_message(self, format, *args):
        # The report above says everything; keep the default access log off stderr.
        pass


def main():
    parser = argparse.ArgumentParser(description="The demo product's web service.")
    parser.add_argument("--port", type=int, default=8642)
    args = parser.parse_args()
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    except OSError as e:
        print("demo server: cannot listen on 127.0.0.1:%d: %s" % (args.port, e.strerror),
              file=sys.stderr)
        return 1
    print("listening 127.0.0.1 %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
