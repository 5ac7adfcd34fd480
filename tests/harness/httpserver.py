# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A loopback HTTP server for tests: 127.0.0.1, a free port, every request recorded.

Each request is recorded exactly as it arrived (raw request line, target, path, query,
headers) before any answer is given, so a test can check what a client sent even when the
behaviour for that path is to never answer. What the server does is chosen per path:

    with HttpServer() as srv:
        srv.set("/sub", status=404)
        srv.set("/slow", drip=(16, 0.2), body_size=4096)
        srv.set("/dead", hang=True)
        url = srv.url("/sub?mail=a%40b.c")
        ...                                  # let the program send its request
        req = srv.wait_for_request(timeout=30)
        assert req.line == "GET /sub?mail=a%40b.c HTTP/1.1"

Behaviours (keyword arguments of set() and of set_default()):
    status=200          HTTP status code of the answer
    body=b"ok"          the body, or body_size=N for N bytes of b"x"
    headers={...}       extra response headers (e.g. {"Location": "/other"})
    hang=True           read the request, then never answer (until the server stops)
    drip=(n, seconds)   send the body n bytes at a time, one chunk per interval
    reset_after=N       send the headers and N body bytes, then reset the connection
    close=True          read the request, then close without answering
    delay=seconds       answer only that long after the request arrived
    gate=Event()        answer only once the test sets the event (after any delay)

Run as a program it serves until killed, printing "listening 127.0.0.1 PORT" and then one
JSON line per request on stdout (for tests written in other languages):
    python3 httpserver.py [--behaviour '{"/path": {"status": 404}, "*": {...}}']
"""
import json
import socket
import socketserver
import struct
import sys
import threading
import time
from dataclasses import dataclass, field
from urllib.parse import urlsplit

_MAX_HEAD = 64 * 1024  # a request head larger than this is cut off and recorded as is


@dataclass
class Request:
    line: str                 # the request line without CR LF, decoded as Latin-1
    method: str
    target: str               # exactly as sent, percent escapes untouched
    path: str
    query: str
    headers: list = field(default_factory=list)  # [(name, value)] in arrival order
    raw: bytes = b""          # the whole request head as received
    time: float = 0.0         # time.monotonic() at arrival

    def header(self, name):
        for k, v in self.headers:
            if k.lower() == name.lower():
                return v
        return None

    def as_dict(self):
        return {"line": self.line, "method": self.method, "target": self.target,
                "path": self.path, "query": self.query, "headers": self.headers}


@dataclass
class Behaviour:
    status: int = 200
    body: bytes = b"ok"
    body_size: int = None
    headers: dict = field(default_factory=dict)
    hang: bool = False
    drip: tuple = None
    reset_after: int = None
    close: bool = False
    delay: float = 0.0
    gate: threading.Event = None

    def payload(self):
        if self.body_size is not None:
            return b"x" * self.body_size
        return self.body if isinstance(self.body, bytes) else str(self.body).encode()


_REASONS = {200: "OK", 204: "No Content", 301: "Moved Permanently", 302: "Found",
            400: "Bad Request", 403: "Forbidden", 404: "Not Found",
            500: "Internal Server Error", 503: "Service Unavailable"}


def _parse_head(raw):
    text = raw.decode("latin-1")
    lines = text.split("\r\n")
    line = lines[0] if lines else ""
    parts = line.split(" ")
    method = parts[0] if parts else ""
    target = parts[1] if len(parts) > 1 else ""
    split = urlsplit(target)
    headers = []
    for h in lines[1:]:
        if not h:
            break
        name, _, value = h.partition(":")
        headers.append((name.strip(), value.strip()))
    return Request(line=line, method=method, target=target, path=split.path,
                   query=split.query, headers=headers, raw=raw, time=time.monotonic())


class _Handler(socketserver.BaseRequestHandler):
    def handle(self):
        owner = self.server.owner
        sock = self.request
        owner._track(sock)
        try:
            raw = self._read_head(sock)
            if raw is None:
                return
            req = _parse_head(raw)
            owner._record(req)
            self._answer(sock, owner.behaviour_for(req.path), owner)
        except OSError:
            pass  # the client went away; nothing to answer
        finally:
            owner._untrack(sock)

    def _read_head(self, sock):
        data = b""
        while b"\r\n\r\n" not in data and len(data) < _MAX_HEAD:
            chunk = sock.recv(4096)
            if not chunk:
                return data or None
            data += chunk
        end = data.find(b"\r\n\r\n")
        return data[:end + 4] if end >= 0 else data

    def _answer(self, sock, b, owner):
        if b.hang:
            owner._stopping.wait()
            return
        if b.close:
            return
        if b.delay and owner._stopping.wait(b.delay):
            return
        if b.gate is not None:
            while not b.gate.wait(0.05):
                if owner._stopping.is_set():
                    return
        body = b.payload()
        head = "HTTP/1.1 %d %s\r\n" % (b.status, _REASONS.get(b.status, "Status"))
        head += "Content-Length: %d\r\nConnection: close\r\n" % len(body)
        for k, v in b.headers.items():
            head += "%s: %s\r\n" % (k, v)
        sock.sendall((head + "\r\n").encode("latin-1"))
        if b.reset_after is not None:
            sock.sendall(body[:b.reset_after])
            # Linger 0 turns the close into a reset instead of an orderly end.
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            return
        if b.drip:
            n, interval = b.drip
            for pos in range(0, len(body), max(1, int(n))):
                if owner._stopping.wait(interval):
                    return
                sock.sendall(body[pos:pos + max(1, int(n))])
            return
        sock.sendall(body)


class _Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


class HttpServer:
    """A server in a thread of the test process; use as a context manager."""

    def __init__(self, default=None):
        self._lock = threading.Condition()
        self._requests = []
        self._behaviours = {}
        self._default = Behaviour(**(default or {}))
        self._stopping = threading.Event()
        self._open = set()
        self._server = None
        self._thread = None
        self.port = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self._server = _Server(("127.0.0.1", 0), _Handler)
        self._server.owner = self
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever,
                                        kwargs={"poll_interval": 0.05}, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        if not self._server:
            return
        self._stopping.set()
        self._server.shutdown()
        with self._lock:
            for s in list(self._open):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
        self._server.server_close()
        self._thread.join(10)
        self._server = None

    # Configuration ------------------------------------------------------------------
    def set(self, path, **behaviour):
        """Behaviour for requests whose path (the part before '?') equals path."""
        with self._lock:
            self._behaviours[path] = Behaviour(**behaviour)

    def set_default(self, **behaviour):
        with self._lock:
            self._default = Behaviour(**behaviour)

    def behaviour_for(self, path):
        with self._lock:
            return self._behaviours.get(path, self._default)

    def url(self, target="/"):
        return "http://127.0.0.1:%d%s" % (self.port, target)

    # Recorded requests ---------------------------------------------------------------
    @property
    def requests(self):
        with self._lock:
            return list(self._requests)

    def count(self):
        with self._lock:
            return len(self._requests)

    def clear(self):
        with self._lock:
            self._requests.clear()

    def wait_for_request(self, count=1, timeout=30.0):
        """Blocks until at least count requests have arrived; returns the count-th one.
        Raises TimeoutError when they do not arrive in time."""
        deadline = time.monotonic() + timeout
        with self._lock:
            while len(self._requests) < count:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError("expected %d request(s), got %d" %
                                       (count, len(self._requests)))
                self._lock.wait(left)
            return self._requests[count - 1]

    def _record(self, req):
        with self._lock:
            self._requests.append(req)
            self._lock.notify_all()
        if getattr(self, "_echo", False):
            print(json.dumps(req.as_dict()), flush=True)

    def _track(self, sock):
        with self._lock:
            self._open.add(sock)

    def _untrack(self, sock):
        with self._lock:
            self._open.discard(sock)


def _behaviour_from_json(d):
    d = dict(d)
    if "body" in d and isinstance(d["body"], str):
        d["body"] = d["body"].encode("latin-1")
    if "drip" in d and d["drip"] is not None:
        d["drip"] = tuple(d["drip"])
    return d


def main(argv):
    config = {}
    if len(argv) >= 2 and argv[0] == "--behaviour":
        config = json.loads(argv[1])
    srv = HttpServer(default=_behaviour_from_json(config.pop("*", {})))
    srv._echo = True
    srv.start()
    for path, b in config.items():
        srv.set(path, **_behaviour_from_json(b))
    print("listening 127.0.0.1 %d" % srv.port, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    finally:
        srv.stop()


if __name__ == "__main__":
    main(sys.argv[1:])
