#!/usr/bin/env python3
"""Serves the browser build (build/web) for a browser on this machine or,
with --address, for a phone on the same network.

    scripts/web-serve.py [--address 127.0.0.1] [--port 8080] [--folder build/web]

Every file goes out with its right type (application/wasm for the code, so
the browser compiles it while it downloads) and without caching surprises:
the page asks again each time, so a new build is seen at the next reload.
"""

import argparse
import functools
import http.server
import os
import socketserver
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".html": "text/html; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
}


class GameRequestHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        # The service worker may control the whole page's folder.
        if self.path.split("?")[0].endswith("service-worker.js"):
            self.send_header("Service-Worker-Allowed", "./")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("CARROM_SERVE_QUIET") != "1":
            super().log_message(format, *args)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Serve the browser build of Carrom.")
    parser.add_argument("--address", default="127.0.0.1",
                        help="address to listen on (0.0.0.0: every network of this machine, so a phone can open it)")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--folder", default=os.path.join(root, "build", "web"))
    options = parser.parse_args()

    if not os.path.isfile(os.path.join(options.folder, "carrom.wasm")):
        print(f"web-serve: no build in {options.folder}; run `make web` first", file=sys.stderr)
        return 1
    handler = functools.partial(GameRequestHandler, directory=options.folder)
    try:
        server = Server((options.address, options.port), handler)
    except OSError as error:
        print(f"web-serve: cannot listen on {options.address}:{options.port}: {error.strerror}", file=sys.stderr)
        return 1
    print(f"Serving {options.folder} at http://{options.address}:{options.port}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
