#!/usr/bin/python3
"""Runs `ondrava stations` over every file of a directory on a Dask cluster.

    archive_on_dask.py [--scheduler ADDRESS [--tls-ca-file FILE --tls-cert FILE
                       [--tls-key FILE]] | --workers N] [--ondrava PROGRAM]
                       [--files-per-task N] --mode I|II|convection
                       [--depths|--pressures] [--csv]
                       [other options of ondrava stations] INPUT_DIR OUTPUT_DIR

The files of INPUT_DIR (hidden files and subdirectories are left out) go to
the tasks N at a time (default 16); each task runs `ondrava stations MODE
... --output-dir OUTPUT_DIR -- FILE...` once for them, writing
OUTPUT_DIR/FILE.out (.csv with --csv, .nc with --netcdf), so that the
program and its netCDF library start once for N files; a task of one file
runs `ondrava stations MODE ... -o OUTPUT_DIR/FILE.out -- FILE`. A zip of
exchange CTD files is one file, a station per cast. Without --scheduler a local cluster of N workers
(default: one per CPU) listens on the loopback address only and takes only
this run's client, which holds the TLS certificate made for the run; a
remote scheduler started with TLS takes the certificate files of the --tls
options. A file whose
output is there and not older than the file itself is skipped, so a rerun
after a failure does only what is left; an output is written under a
temporary name and renamed when ondrava succeeded, so a cut-off run leaves
no partial table behind. Every option not named above goes to ondrava
untouched, in its order; INPUT_DIR and OUTPUT_DIR come last (after `--` when
a name begins with a dash). On a cluster both directories must have the same
path on every node, and ondrava must be installed on each.

While the tasks run, a line on standard error, when it is a terminal, shows
the files done of those to do, levels per second and the time left. Prints a
summary: files processed, up to date and failed, stations and levels
written, the time, and each failed file with its exit status and last
messages (or the worker that died running it, the partial table removed).
Exit status: 0 when every file was processed or up to date, 1 when any file
failed, 2 for a usage error (options that ondrava refuses are found on the
smallest file before any task starts). Ctrl+C stops the run, and the local
cluster's workers, with one message and exit status 130, the partial tables
removed.
"""

import argparse
import collections
import contextlib
import importlib.util
import itertools
import logging
import operator
import os
import re
import shutil
import signal
import ssl
import subprocess
import sys
import threading
import time
import uuid

if __name__ == "__mp_main__":
    # A worker process of the local cluster, which runs this file before it
    # imports Dask. It logs nothing, as the script's own process: the summary
    # says what became of each file. It is born with Ctrl+C blocked (see
    # keyboard_signal), and Ctrl+C reaches it with the script's process group:
    # the script answers it, the worker lets its task end. A handler, not an
    # ignored signal, which the runs of ondrava would inherit: they stop on
    # Ctrl+C as from a terminal.
    os.environ["DASK_LOGGING__DISTRIBUTED"] = "critical"
    signal.signal(signal.SIGINT, lambda number, frame: None)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGINT})

USAGE = (
    "%(prog)s [--scheduler ADDRESS [--tls-ca-file FILE --tls-cert FILE [--tls-key FILE]] | --workers N] "
    "[--ondrava PROGRAM] --mode I|II|convection "
    "[--depths|--pressures] [--csv] [options of ondrava stations] INPUT_DIR OUTPUT_DIR"
)

# Tasks handed to the scheduler ahead of the workers, per worker thread: enough
# to keep every worker busy without holding a whole archive's futures at once.
TASKS_AHEAD_PER_THREAD = 4


# The script's options that take a value.
VALUE_OPTIONS = (
    "--scheduler",
    "--tls-ca-file",
    "--tls-cert",
    "--tls-key",
    "--workers",
    "--ondrava",
    "--mode",
    "--files-per-task",
)

# Files a task sends through one run of ondrava (--output-dir): the program
# and the netCDF library start once for them, not once a file.
FILES_PER_TASK = 16


def argument_parser():
    parser = argparse.ArgumentParser(
        prog="archive_on_dask.py",
        allow_abbrev=False,
        usage=USAGE,
        description="Runs `ondrava stations` over every file of INPUT_DIR on a Dask cluster, one task per "
        "file, into OUTPUT_DIR/FILE.out (.csv with --csv). Options not listed here go to `ondrava stations` "
        "as they are; INPUT_DIR and OUTPUT_DIR come last.",
    )
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--scheduler", metavar="ADDRESS", help="a running Dask scheduler, e.g. tls://host:8786")
    where.add_argument("--workers", type=int, metavar="N", help="workers of a local cluster (default: one per CPU)")
    tls = parser.add_argument_group("a scheduler started with TLS (dask scheduler --tls-ca-file ...)")
    tls.add_argument("--tls-ca-file", metavar="FILE", help="the certificate of the cluster's authority")
    tls.add_argument("--tls-cert", metavar="FILE", help="this client's certificate")
    tls.add_argument("--tls-key", metavar="FILE", help="its private key (when not in the --tls-cert file)")
    parser.add_argument("--ondrava", metavar="PROGRAM", help="the ondrava program (default: ondrava on PATH)")
    parser.add_argument(
        "--files-per-task",
        type=int,
        default=FILES_PER_TASK,
        metavar="N",
        help="files each task sends through one run of ondrava (default %d)" % FILES_PER_TASK,
    )
    parser.add_argument("--mode", required=True, choices=("I", "II", "convection"))
    given = parser.add_mutually_exclusive_group()
    given.add_argument("--depths", action="store_true", help="the files give depths (m)")
    given.add_argument("--pressures", action="store_true", help="the files give sea pressures (dbar)")
    parser.add_argument("--csv", action="store_true", help="CSV tables, OUTPUT_DIR/FILE.csv")
    return parser


def parse_arguments(argv):
    """The script's options, with `command` the arguments of `ondrava stations`
    before its output and input, and the two directories as absolute paths."""
    parser = argument_parser()
    if "--" in argv:
        split = argv.index("--")
        options, directories = argv[:split], argv[split + 1 :]
    else:
        options, directories = argv[:-2], argv[-2:]
        if "-h" in argv or "--help" in argv:
            parser.parse_args(["--help"])
        if len(directories) < 2 or any(name.startswith("-") for name in directories):
            directories = []
        elif len(argv) > 2 and argv[-3] in VALUE_OPTIONS:
            parser.error("%s takes a value, and INPUT_DIR and OUTPUT_DIR come last" % argv[-3])
    if len(directories) != 2:
        parser.error("INPUT_DIR and OUTPUT_DIR come last (after -- when a name begins with a dash)")
    arguments, passed_on = parser.parse_known_args(options)
    for option in passed_on:
        if option in ("-o", "--output") or option.startswith("--output=") or option == "-":
            parser.error("the script names the outputs and inputs itself: no %s" % option)
    if arguments.workers is not None and arguments.workers < 1:
        parser.error("--workers takes a whole number from 1")
    if arguments.files_per_task < 1:
        parser.error("--files-per-task takes a whole number from 1")
    check_tls_options(parser, arguments)
    arguments.input_dir, arguments.output_dir = (os.path.abspath(name) for name in directories)
    if not os.path.isdir(arguments.input_dir):
        parser.error("no directory %s" % arguments.input_dir)
    if os.path.exists(arguments.output_dir) and os.path.samefile(arguments.input_dir, arguments.output_dir):
        parser.error("OUTPUT_DIR is INPUT_DIR: a rerun would take the tables for station files")
    arguments.command = [arguments.mode]
    if arguments.depths or arguments.pressures:
        arguments.command.append("--depths" if arguments.depths else "--pressures")
    if arguments.csv:
        arguments.command.append("--csv")
    # The summary counts from ondrava's messages, which --quiet would silence.
    arguments.command += [option for option in passed_on if option not in ("-q", "--quiet")]
    return arguments


def check_tls_options(parser, arguments):
    """The --tls options name readable files and go with a tls:// scheduler;
    a scheduler address without a scheme gets tls:// with them."""
    given = [name for name in ("tls_ca_file", "tls_cert", "tls_key") if getattr(arguments, name)]
    if not given:
        return
    if arguments.scheduler is None:
        parser.error("the --tls options are for --scheduler: the local cluster makes its own certificate")
    if not (arguments.tls_ca_file and arguments.tls_cert):
        parser.error("a TLS scheduler needs both --tls-ca-file and --tls-cert")
    for name in given:
        path = getattr(arguments, name)
        if not os.access(path, os.R_OK) or not os.path.isfile(path):
            parser.error("--%s: cannot read the file %s" % (name.replace("_", "-"), path))
    # Found here rather than as an SSL error of the first connection.
    try:
        ssl.create_default_context(cafile=arguments.tls_ca_file)
    except ssl.SSLError as error:
        parser.error("--tls-ca-file: %s holds no certificate (%s)" % (arguments.tls_ca_file, error))
    try:
        ssl.create_default_context().load_cert_chain(arguments.tls_cert, arguments.tls_key)
    except ssl.SSLError as error:
        parser.error("--tls-cert, --tls-key: not a certificate and its private key (%s)" % error)
    if "://" not in arguments.scheduler:
        arguments.scheduler = "tls://" + arguments.scheduler
    elif not arguments.scheduler.startswith("tls://"):
        parser.error("with the --tls options the scheduler address begins with tls://")


# What ondrava says of every station and at the end of a good file, in
# English or Russian: left out of a file's messages.
PROGRESS = re.compile(r"^(Station \d+ processed\.|Станция \d+ обработана\.)$")
FILE_END = re.compile(
    r"^(?:File processed: (\d+) stations?, (\d+) levels?\.|Файл обработан, станций: (\d+), горизонтов: (\d+)\.)$"
)

# Messages kept of one file: the last ones, which hold the failure, each cut
# to a bounded length, so that a task's memory does not grow with its file.
KEPT_MESSAGES = 5
MESSAGE_BYTES = 500


def partial_name(target, run):
    """The temporary name of a table beside its final one: the run's id and
    one of its own, so that an attempt retried after a lost worker writes
    its own file."""
    directory, name = os.path.split(target)
    return os.path.join(directory, ".%s.%s.%s.part" % (name, run, uuid.uuid4().hex))


def remove_partials(directory, run, table=None):
    """Removes this run's partial tables of one table name (all without one),
    left where a worker died before it could."""
    pattern = re.compile(r"\.(%s)\.%s\.[0-9a-f]{32}\.part" % (re.escape(table) if table else ".+", run))
    with os.scandir(directory) as entries:
        for entry in entries:
            if pattern.fullmatch(entry.name):
                with contextlib.suppress(FileNotFoundError):
                    os.remove(entry.path)


def message_lines(stream):
    """ondrava's messages as they come, each cut at MESSAGE_BYTES."""
    for line in iter(lambda: stream.readline(MESSAGE_BYTES), b""):
        # Past MESSAGE_BYTES the rest of the line is read and dropped.
        cut = len(line) == MESSAGE_BYTES and not line.endswith(b"\n")
        rest = line
        while cut and rest and not rest.endswith(b"\n"):
            rest = stream.readline(MESSAGE_BYTES)
        yield line.decode("utf-8", "replace").rstrip("\n") + (" [...]" if cut else "")


class KeptMessages:
    """One file's messages as they come: the stations and levels of its
    closing line, and the last other messages with their count."""

    def __init__(self):
        self.kept, self.count, self.counts = collections.deque(maxlen=KEPT_MESSAGES), 0, None

    def add(self, text):
        end = FILE_END.match(text)
        if end:
            self.counts = [int(n) for n in end.groups() if n is not None]
        elif text.strip() and not PROGRESS.match(text):
            self.kept.append(text)
            self.count += 1

    def into(self, result):
        if self.counts:
            result["stations"], result["levels"] = self.counts
        result["messages"] = list(self.kept)
        result["more_messages"] = self.count - len(self.kept)


def read_messages(stream, result):
    """Reads ondrava's messages as they come into the result."""
    messages = KeptMessages()
    for text in message_lines(stream):
        messages.add(text)
    messages.into(result)


def file_result(source, reason, messages=()):
    """A file's result as it stands without ondrava's exit status."""
    result = {"file": os.path.basename(source), "status": None, "reason": reason, "messages": list(messages)}
    result.update(more_messages=0, stations=0, levels=0)
    return result


def run_stations(ondrava, arguments, result):
    """Runs `ondrava stations` with the arguments, its messages read into the
    result as they come; returns its exit status."""
    with subprocess.Popen(
        [ondrava, "stations"] + arguments,
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
    ) as run:
        read_messages(run.stderr, result)
    return run.returncode


def process_file(ondrava, command, source, target, run):
    """Runs ondrava on one file into a temporary name beside the target, renamed
    when it succeeded. Returns the file's name, exit status (None when it could
    not run, with the reason), stations and levels written, and its messages
    other than the progress of its stations: the last few, and how many more
    there were."""
    partial = partial_name(target, run)
    result = file_result(source, "not run")
    try:
        result["status"] = run_stations(ondrava, command + ["-o", partial, "--", source], result)
        if result["status"] == 0:
            os.replace(partial, target)
    except OSError as error:
        result["messages"] = ["cannot run %s: %s" % (ondrava, error)]
    finally:
        if os.path.exists(partial):
            os.remove(partial)
    return result


# What ondrava writes of many files in one run: the line before each file's
# messages, and at the end a line of each file's end with its exit status.
HEADINGS = ("File '%s' -> '%s'", "Файл '%s' -> '%s'")
FILE_STATUS = re.compile(r"^  '.*': .* \((-?\d+)\)$")
FILES_END = re.compile(r"^(Files|Файлов): \d+")


def read_batch_messages(stream, pairs, results):
    """Reads the messages of one run over many files into their results, as
    read_messages does for one; returns the exit statuses of its summary."""
    headings = {heading % pair: k for k, pair in enumerate(pairs) for heading in HEADINGS}
    statuses, messages = [], {}
    current = None
    for text in message_lines(stream):
        if text in headings:
            current = headings[text]
            messages[current] = KeptMessages()
            continue
        status = FILE_STATUS.match(text)
        if status and len(statuses) < len(pairs):
            statuses.append(int(status.group(1)))
        elif current is not None and not FILES_END.match(text):
            messages[current].add(text)
    for k, kept in messages.items():
        kept.into(results[k])
    return statuses


def process_files(ondrava, command, pairs, run):
    """Runs ondrava once on the files of the task into the output directory
    (--output-dir, each table written beside its name and renamed when
    ondrava keeps it); a file that failed keeps no table, so that a rerun
    does it again. One file goes as process_file sends it."""
    if len(pairs) == 1:
        return [process_file(ondrava, command, pairs[0][0], pairs[0][1], run)]
    results = [file_result(source, "not run") for source, _ in pairs]
    output_dir = os.path.dirname(pairs[0][1])
    statuses = []
    try:
        with subprocess.Popen(
            [ondrava, "stations"] + command + ["--output-dir", output_dir, "--"] + [source for source, _ in pairs],
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
        ) as batch:
            statuses = read_batch_messages(batch.stderr, pairs, results)
        # A run that ended early leaves the files after its last status without one.
        statuses += [batch.returncode if batch.returncode < 0 else None] * (len(pairs) - len(statuses))
    except OSError as error:
        statuses = [None] * len(pairs)
        for result in results:
            result["messages"] = ["cannot run %s: %s" % (ondrava, error)]
    for (_, target), result, status in zip(pairs, results, statuses):
        result["status"] = status
        if status != 0:
            with contextlib.suppress(FileNotFoundError):
                os.remove(target)
            remove_staged(target)
    return results


def remove_staged(target):
    """Removes what ondrava was writing beside the target (TARGET.XXXXXX.part)
    when its run ended before it could."""
    directory, name = os.path.split(target)
    pattern = re.compile(re.escape(name) + r"\.[A-Za-z0-9]{6}\.part")
    with os.scandir(directory) as entries:
        for entry in entries:
            if pattern.fullmatch(entry.name):
                with contextlib.suppress(FileNotFoundError):
                    os.remove(entry.path)


def options_refused(ondrava, command, probe):
    """ondrava's messages when it refuses the options (exit status 2), found on
    one file here rather than once per file on the cluster."""
    result = file_result(probe, "not run")
    status = run_stations(ondrava, command + ["-o", os.devnull, "--", probe], result)
    return "".join(line + "\n" for line in result["messages"]) if status == 2 else ""


def work_list(arguments):
    """(source, target) of every file to process, largest first so that a long
    one does not start last, the number of files already up to date, and the
    size of each source."""
    extension = ".csv" if arguments.csv else ".nc" if "--netcdf" in arguments.command else ".out"
    work, up_to_date = [], 0
    for entry in os.scandir(arguments.input_dir):
        if entry.name.startswith(".") or not entry.is_file():
            continue
        target = os.path.join(arguments.output_dir, entry.name + extension)
        try:
            if os.stat(target).st_mtime_ns >= entry.stat().st_mtime_ns:
                up_to_date += 1
                continue
        except FileNotFoundError:
            pass
        work.append((entry.stat().st_size, entry.path, target))
    work.sort(reverse=True)
    return [(source, target) for _, source, target in work], up_to_date, {source: size for size, source, _ in work}


class Summary:
    """What the tasks returned, added up as they come."""

    def __init__(self, up_to_date):
        self.processed = self.stations = self.levels = 0
        self.up_to_date = up_to_date
        self.failures = []
        self.notes = []  # processed files with messages, such as stations left out
        self.not_run, self.stopped_by = 0, None  # files left when the cluster failed, and why

    def add(self, result):
        if result["status"] != 0:
            self.failures.append(result)
            return
        self.processed += 1
        self.stations += result["stations"]
        self.levels += result["levels"]
        if result["messages"]:
            self.notes.append(result)

    @staticmethod
    def file_text(result, what):
        more = ["(%d messages before these)" % result["more_messages"]] if result["more_messages"] else []
        return "  %s: %s%s" % (result["file"], what, "".join("\n    " + line for line in more + result["messages"]))

    def stop(self, left, error):
        self.not_run, self.stopped_by = left, error_text(error)

    @staticmethod
    def failure(result):
        if result["status"] is None:
            return result["reason"]
        if result["status"] < 0:
            return "killed by signal %d" % -result["status"]
        return "exit status %d" % result["status"]

    def text(self, seconds):
        lines = [
            "Files: %d processed, %d up to date, %d failed."
            % (self.processed, self.up_to_date, len(self.failures) + self.not_run),
            "Stations: %d. Levels: %d." % (self.stations, self.levels),
        ]
        if self.processed and seconds > 0:
            lines.append(
                "Time: %.2f s, %.3g files/s, %.3g levels/s."
                % (seconds, self.processed / seconds, self.levels / seconds)
            )
        by_name = operator.itemgetter("file")
        if self.notes:
            lines.append("Processed, with messages:")
            lines += [self.file_text(result, "exit status 0") for result in sorted(self.notes, key=by_name)]
        if self.failures or self.not_run:
            lines.append("Failed:")
            lines += [self.file_text(result, self.failure(result)) for result in sorted(self.failures, key=by_name)]
        if self.not_run:
            lines.append("  %d files not run: the cluster stopped or could not be reached" % self.not_run)
            lines.append("    " + self.stopped_by)
        return "\n".join(lines)


def duration_text(seconds):
    seconds = round(seconds)
    if seconds < 60:
        return "%d s" % seconds
    if seconds < 3600:
        return "%d min %02d s" % divmod(seconds, 60)
    return "%d h %02d min" % divmod(seconds // 60, 60)


class ProgressLine:
    """On a terminal, one line redrawn a few times a second while the tasks
    run: the files done of those to do (the up-to-date ones apart), levels
    per second, and the time left from the share of the input's bytes done,
    the files going largest first. Cleared at the end; nothing elsewhere."""

    INTERVAL = 0.25

    def __init__(self, stream, summary, sizes):
        self.stream, self.summary, self.sizes = stream, summary, sizes
        self.files, self.all_bytes = len(sizes), sum(sizes.values())
        self.bytes = 0
        self.started = time.monotonic()
        self.stopped, self.drawing = threading.Event(), None

    def add(self, files):
        """Files whose results the summary has taken."""
        self.bytes += sum(self.sizes[source] for source, _ in files)

    def text(self, seconds):
        summary = self.summary
        failed = len(summary.failures)
        done = summary.processed + failed
        parts = ["Files: %d/%d done" % (done, self.files)]
        if failed:
            parts.append("%d failed" % failed)
        if summary.up_to_date:
            parts.append("%d up to date" % summary.up_to_date)
        line = ", ".join(parts) + "; %.3g levels/s" % (summary.levels / seconds if seconds > 0 else 0)
        share = self.bytes / self.all_bytes if self.all_bytes else done / self.files
        if 0 < share < 1:
            line += "; %s left" % duration_text(seconds * (1 - share) / share)
        return line

    def draw(self):
        try:
            width = os.get_terminal_size(self.stream.fileno()).columns
        except OSError:
            width = 0
        # Short of the last column, which would wrap on some terminals; 80 where the terminal says 0.
        line = self.text(time.monotonic() - self.started)[: (width or 80) - 1]
        self.stream.write("\r" + line + "\x1b[K")
        self.stream.flush()

    def redraw(self):
        # Ctrl+C is for the main thread, whose waits it then interrupts.
        signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGINT})
        self.draw()
        while not self.stopped.wait(self.INTERVAL):
            self.draw()

    def __enter__(self):
        if self.stream.isatty():
            self.drawing = threading.Thread(target=self.redraw, daemon=True)
            self.drawing.start()
        return self

    def __exit__(self, *exception):
        if self.drawing:
            self.stopped.set()
            self.drawing.join()
            self.stream.write("\r\x1b[K")
            self.stream.flush()


def error_text(error):
    """An error in one line of bounded length, its kind first."""
    from distributed.scheduler import KilledWorker

    if isinstance(error, KilledWorker):
        text = "the workers that ran it died (a memory limit reached, or killed); the last: %s" % (
            error.last_worker.address
        )
    else:
        text = (str(error).splitlines() or [""])[0]
    return ("%s: %s" % (type(error).__name__, text))[:MESSAGE_BYTES]


def task_failed(source, error):
    """The result of a file whose task ended in an error instead of ondrava's
    exit status: its worker died (or lost its connection), or the task failed."""
    from distributed.comm import CommClosedError
    from distributed.scheduler import KilledWorker

    reason = "worker lost" if isinstance(error, (KilledWorker, CommClosedError)) else "task failed"
    return file_result(source, reason, [error_text(error)])


def run_tasks(client, ondrava, arguments, work, run, summary, progress):
    """One task per --files-per-task files, a few per worker thread ahead of
    the workers; the count of threads is asked again now and then, as workers
    come and go. Tasks go out and results come back in batches, which spares
    a round trip to the scheduler per task. A task that ends in an error
    fails its files alone, their tables and partial tables removed here."""
    from distributed import as_completed

    pending = iter(work)
    running = as_completed(with_results=True, raise_errors=False)
    in_flight = {}  # (source, target) of each task's key
    threads, asked = 1, float("-inf")

    def top_up():
        nonlocal threads, asked
        if time.monotonic() - asked > 1.0:
            threads, asked = max(sum(client.nthreads().values()), 1), time.monotonic()
        tasks = []
        for _ in range(max(TASKS_AHEAD_PER_THREAD * threads - running.count(), 0)):
            files = list(itertools.islice(pending, arguments.files_per_task))
            if not files:
                break
            tasks.append(files)
        if tasks:
            count = len(tasks)
            futures = client.map(
                process_files, [ondrava] * count, [arguments.command] * count, tasks, [run] * count, pure=False
            )
            in_flight.update((future.key, files) for future, files in zip(futures, tasks))
            running.update(futures)

    top_up()
    for batch in running.batches():
        for future, results in batch:
            files = in_flight.pop(future.key)
            if future.status != "finished":
                # An error comes as (type, error, traceback), a cancelled task as the error.
                error = results[1] if future.status == "error" else results
                results = []
                for source, target in files:
                    # What the task had written of its files is not known: none is kept.
                    with contextlib.suppress(FileNotFoundError):
                        os.remove(target)
                    remove_partials(os.path.dirname(target), run, os.path.basename(target))
                    remove_staged(target)
                    results.append(task_failed(source, error))
            for result in results:
                summary.add(result)
            progress.add(files)
        top_up()


def local_cluster(workers):
    """A cluster on the loopback address whose scheduler, nannies and workers
    take only holders of a certificate made for it: the client made of the
    cluster object itself. Their web servers serve no pages."""
    import dask
    from distributed import LocalCluster
    from distributed.security import Security

    # A cluster stopped by Ctrl+C may leave a connection's task pending, which
    # asyncio reports at exit.
    logging.getLogger("asyncio").setLevel(logging.CRITICAL)
    with dask.config.set({"distributed.scheduler.http.routes": [], "distributed.worker.http.routes": []}):
        return LocalCluster(
            n_workers=workers,
            threads_per_worker=1,
            host="127.0.0.1",
            protocol="tls://",
            security=Security.temporary(),
            # Dask starts the web servers anyway: on the loopback address too.
            dashboard_address="127.0.0.1:0",
            scheduler_kwargs={"dashboard": False},
            worker_dashboard_address="127.0.0.1:0",
            # Workers slow to stop under load are killed with a warning, and
            # results lost with a worker are logged as errors: the summary
            # says what became of each file.
            silence_logs=logging.CRITICAL,
        )


def keyboard_signal(blocked):
    """Blocks Ctrl+C (SIGINT) in this thread, or unblocks it; a signal that
    came while it was blocked is taken on unblocking. The threads started
    meanwhile, and the processes they start, begin with it blocked."""
    if blocked:
        from multiprocessing import resource_tracker

        # The tracker unblocks it in the thread that starts it: started before.
        resource_tracker.ensure_running()
    signal.pthread_sigmask(signal.SIG_BLOCK if blocked else signal.SIG_UNBLOCK, {signal.SIGINT})


def remote_security(arguments):
    """The client's certificate for a scheduler started with TLS; without the
    --tls options, Dask's own configuration (distributed.comm.tls)."""
    from distributed.security import Security

    if not arguments.tls_ca_file:
        return Security()
    return Security(
        tls_ca_file=arguments.tls_ca_file,
        tls_client_cert=arguments.tls_cert,
        tls_client_key=arguments.tls_key,
        require_encryption=True,
    )


def run(arguments):
    from distributed import Client

    ondrava = arguments.ondrava or "ondrava"
    found = shutil.which(ondrava)
    if arguments.scheduler is None:
        # The local workers share this machine's PATH: find the program once.
        if found is None:
            sys.stderr.write("archive_on_dask.py: no program %s on PATH (give --ondrava PROGRAM)\n" % ondrava)
            return 2
        ondrava = os.path.abspath(found)
        security = None  # the local cluster's own
    else:
        security = remote_security(arguments)
        if arguments.scheduler.startswith("tls://") and not (security.tls_ca_file and security.tls_client_cert):
            sys.stderr.write(
                "archive_on_dask.py: the scheduler %s takes TLS: give --tls-ca-file and --tls-cert\n"
                % arguments.scheduler
            )
            return 2
    work, up_to_date, sizes = work_list(arguments)
    if work and found is not None:
        # The smallest file costs least; its format is one the archive holds.
        refusal = options_refused(found, arguments.command, work[-1][0])
        if refusal:
            sys.stderr.write(refusal)
            return 2
    os.makedirs(arguments.output_dir, exist_ok=True)
    summary = Summary(up_to_date)
    seconds = 0.0
    run_id = uuid.uuid4().hex
    if work:
        # Ctrl+C reaches a local cluster's workers with the script's process
        # group. It is held back while the cluster starts and stops, so that
        # the cluster's threads, and the workers they start, begin with it
        # blocked until they ignore it; it ends the run while the tasks run.
        local = arguments.scheduler is None
        keyboard_signal(blocked=local)
        try:
            if local:
                cluster = local_cluster(arguments.workers or len(os.sched_getaffinity(0)))
            else:
                cluster = contextlib.nullcontext(arguments.scheduler)
            with cluster as address, Client(address, security=security) as client:
                keyboard_signal(blocked=False)
                started = time.monotonic()
                try:
                    with ProgressLine(sys.stderr, summary, sizes) as progress:
                        run_tasks(client, ondrava, arguments, work, run_id, summary, progress)
                finally:
                    keyboard_signal(blocked=local)
                seconds = time.monotonic() - started
        except Exception as error:  # the cluster's, not a file's: the files left did not run
            summary.stop(len(work) - summary.processed - len(summary.failures), error)
        finally:
            remove_partials(arguments.output_dir, run_id)
            keyboard_signal(blocked=False)
    print(summary.text(seconds))
    return 1 if summary.failures or summary.not_run else 0


def main(argv):
    arguments = parse_arguments(argv)
    if importlib.util.find_spec("distributed") is None:
        sys.stderr.write("archive_on_dask.py: needs Dask's distributed (Debian: apt-get install python3-distributed)\n")
        return 2
    if arguments.scheduler is None and importlib.util.find_spec("cryptography") is None:
        sys.stderr.write(
            "archive_on_dask.py: the local cluster's certificate needs Python's cryptography "
            "(Debian: apt-get install python3-cryptography)\n"
        )
        return 2
    try:
        return run(arguments)
    except KeyboardInterrupt:
        sys.stderr.write("archive_on_dask.py: interrupted; the finished tables stay, a rerun does the rest.\n")
        return 130


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
