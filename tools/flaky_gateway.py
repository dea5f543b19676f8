#!/usr/bin/env python3
"""A gateway that stands between the game and a game server, on this machine only, and spoils what
it is told to: it fails some procedures on every try and holds back the replies of others. It logs
each request, so that what the game sends during an outage can be counted.

    tools/flaky_gateway.py --server http://127.0.0.1:8765/gateway --port 8766 \\
        --fail getRanksAll --fail updateDevice=fault --delay completeTask_2=12
    tools/flaky_gateway.py --server http://127.0.0.1:8765/gateway --delay completeTask_2=22,0,12,0
    build/debug/zeva --server http://127.0.0.1:8766/gateway

A failure is "500" (an HTTP error with an empty body, as a crashing script gives), "fault" (a
remoting fault, as for a method that the server lacks) or "empty" (a reply without a result).
A delay given as a list holds back the replies to the first requests for the procedure by each
number of seconds in turn, and the later ones not at all.
"""

import argparse
import http.client
import http.server
import sys
import threading
import time
import urllib.parse


def operation_of(body):
    """The procedure named in a request as the game encodes it, or "?"."""
    at = body.find(b"operation")
    if at < 0:
        return "?"
    at += len(b"operation")
    if at + 2 > len(body) or body[at] != 0x06 or not body[at + 1] & 1:
        return "?"
    length = body[at + 1] >> 1
    return body[at + 2:at + 2 + length].decode("utf-8", "replace")


def u16_text(text):
    data = text.encode()
    return len(data).to_bytes(2, "big") + data


def amf0_text(text):
    return b"\x02" + u16_text(text)


def reply_body(request, kind):
    """An answer to the request without the server: a remoting fault, or no result at all."""
    # The reply goes to the response URI of the request's only message.
    at = 2
    headers = int.from_bytes(request[at:at + 2], "big")
    at += 2
    if headers:
        return None
    at += 2  # the message count
    target = int.from_bytes(request[at:at + 2], "big")
    at += 2 + target
    response_length = int.from_bytes(request[at:at + 2], "big")
    response = request[at + 2:at + 2 + response_length].decode()
    if kind == "fault":
        value = (b"\x03" + u16_text("faultCode") + amf0_text("Server.Processing")
                 + u16_text("faultString") + amf0_text("Method not found.")
                 + b"\x00\x00\x09")
        method = "/onStatus"
    else:
        value = b"\x05"  # null
        method = "/onResult"
    message = (u16_text(response + method) + u16_text("null")
               + len(value).to_bytes(4, "big") + value)
    return b"\x00\x03\x00\x00\x00\x01" + message


class Gateway(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        procedure = operation_of(body)
        failure = self.server.failures.get(procedure)
        self.server.log(procedure, failure or "forwarded")
        if failure == "500":
            self.answer(500, b"")
            return
        if failure in ("fault", "empty"):
            self.answer(200, reply_body(body, failure) or b"")
            return

        upstream = http.client.HTTPConnection(self.server.upstream.hostname,
                                              self.server.upstream.port, timeout=60)
        upstream.request("POST", self.server.upstream.path or "/", body,
                         {"Content-Type": self.headers.get("Content-Type", "")})
        response = upstream.getresponse()
        data = response.read()
        upstream.close()
        delay = self.server.delay_of(procedure)
        if delay:
            time.sleep(delay)
        self.answer(response.status, data)

    def answer(self, status, data):
        self.send_response(status)
        self.send_header("Content-Type", "application/x-amf")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", required=True, help="the gateway of the game server")
    parser.add_argument("--port", type=int, default=8766, help="the port to listen on")
    parser.add_argument("--fail", action="append", default=[], metavar="PROCEDURE[=KIND]",
                        help="fail every request for the procedure: 500, fault or empty")
    parser.add_argument("--delay", action="append", default=[], metavar="PROCEDURE=SECONDS",
                        help="hold back the server's replies to the procedure")
    arguments = parser.parse_args()

    upstream = urllib.parse.urlparse(arguments.server)
    if upstream.hostname not in ("127.0.0.1", "localhost", "::1"):
        parser.error("the game server must be on this machine")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), Gateway)
    server.daemon_threads = True
    server.upstream = upstream
    server.failures = dict((entry.split("=", 1) + ["500"])[:2] for entry in arguments.fail)
    for kind in server.failures.values():
        if kind not in ("500", "fault", "empty"):
            parser.error("a failure is 500, fault or empty, not " + kind)
    server.delays = {name: [float(number) for number in seconds.split(",")] for name, seconds in
                     (entry.split("=", 1) for entry in arguments.delay)}
    started = time.monotonic()
    lock = threading.Lock()
    counts = {}

    def delay_of(procedure):
        delays = server.delays.get(procedure)
        if not delays:
            return 0
        with lock:
            count = counts.get(procedure, 0)
            counts[procedure] = count + 1
        if len(delays) == 1:
            return delays[0]
        return delays[count] if count < len(delays) else 0

    server.delay_of = delay_of

    def log(procedure, what):
        with lock:
            print(f"{time.monotonic() - started:8.1f} {procedure} {what}", flush=True)

    server.log = log
    print(f"listening on http://127.0.0.1:{arguments.port}/gateway", file=sys.stderr, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
