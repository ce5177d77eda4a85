"""Serves build/web on 127.0.0.1 and prints the page's address; used by serve.sh and the browser test."""
import functools
import http.server
import pathlib
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile a .wasm while it downloads only when it comes as application/wasm.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream", ".js": "text/javascript"}

    def end_headers(self):
        # A rebuilt page is always fetched anew.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = pathlib.Path(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not (folder / "index.html").is_file():
        sys.exit(f"rampflight: no page in {folder}: run scripts/web/build.sh first")
    handler = functools.partial(Handler, directory=str(folder))
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"rampflight: serving http://127.0.0.1:{server.server_address[1]}/index.html", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
