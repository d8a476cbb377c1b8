#!/usr/bin/env python3
"""Test servers on loopback for the network tests: a web server over a folder (CurVersion.txt,
a big file, a 404 for the rest), a server that accepts and never answers, and an FTP server
with one user. Prints "http <port> silent <port> ftp <port>" once all listen, then serves
until it is killed."""
import http.server
import os
import socket
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

web_root, ftp_root = sys.argv[1], sys.argv[2]


class Quiet(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=web_root, **kwargs)

    def log_message(self, *args):
        pass


web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
threading.Thread(target=web.serve_forever, daemon=True).start()

silent = socket.socket()
silent.bind(("127.0.0.1", 0))
silent.listen(8)
held = []


def accept_and_hold():
    while True:
        conn, _ = silent.accept()
        held.append(conn)  # never answered, never closed


threading.Thread(target=accept_and_hold, daemon=True).start()

authorizer = DummyAuthorizer()
authorizer.add_user("tester", "secret", ftp_root, perm="elradfmwMT")
FTPHandler.authorizer = authorizer
FTPHandler.passive_ports = range(60000, 60100)
ftp = FTPServer(("127.0.0.1", 0), FTPHandler)
print("http", web.server_address[1], "silent", silent.getsockname()[1], "ftp",
      ftp.address[1], flush=True)
ftp.serve_forever()
