#!/usr/bin/python3
"""Runs `ondrava stations` over every file of a directory on a Dask cluster.

    archive_on_dask.py [--scheduler ADDRESS | --workers N] [--ondrava PROGRAM]
                       --mode I|II|convection [--depths|--pressures] [--csv]
                       [other options of ondrava stations] INPUT_DIR OUTPUT_DIR

One task per file of INPUT_DIR (hidden files and subdirectories are left
out) runs `ondrava stations MODE ... -o OUTPUT_DIR/FILE.out -- FILE` (.csv
with --csv) as a subprocess; a zip of exchange CTD files is one file, a
station per cast. Without --scheduler a local cluster of N workers
(default: one per CPU) listens on the loopback address only. A file whose
output is there and not older than the file itself is skipped, so a rerun
after a failure does only what is left; an output is written under a
temporary name and renamed when ondrava succeeded, so a cut-off run leaves
no partial table behind. Every option not named above goes to ondrava
untouched, in its order; INPUT_DIR and OUTPUT_DIR come last (after `--` when
a name begins with a dash). On a cluster both directories must have the same
path on every node, and ondrava must be installed on each.

Prints a summary: files processed, up to date and failed, stations and
levels written, the time, and each failed file with its exit status and
messages. Exit status: 0 when every file was processed or up to date, 1 when
any file failed, 2 for a usage error (options that ondrava refuses are found
on the smallest file before any task starts).
"""

import argparse
import contextlib
import importlib.util
import itertools
import logging
import operator
import os
import re
import shutil
import subprocess
import sys
import time
import uuid

USAGE = (
    "%(prog)s [--scheduler ADDRESS | --workers N] [--ondrava PROGRAM] --mode I|II|convection "
    "[--depths|--pressures] [--csv] [options of ondrava stations] INPUT_DIR OUTPUT_DIR"
)

# Tasks handed to the scheduler ahead of the workers, per worker thread: enough
# to keep every worker busy without holding a whole archive's futures at once.
TASKS_AHEAD_PER_THREAD = 4


# The script's options that take a value.
VALUE_OPTIONS = ("--scheduler", "--workers", "--ondrava", "--mode")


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
    where.add_argument("--scheduler", metavar="ADDRESS", help="a running Dask scheduler, e.g. tcp://host:8786")
    where.add_argument("--workers", type=int, metavar="N", help="workers of a local cluster (default: one per CPU)")
    parser.add_argument("--ondrava", metavar="PROGRAM", help="the ondrava program (default: ondrava on PATH)")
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


# What ondrava says of every station and at the end of a good file, in
# English or Russian: left out of a file's messages.
PROGRESS = re.compile(r"^(Station \d+ processed\.|Станция \d+ обработана\.)$")
FILE_END = re.compile(
    r"^(?:File processed: (\d+) stations?, (\d+) levels?\.|Файл обработан, станций: (\d+), горизонтов: (\d+)\.)$"
)

# Messages kept of one file: the last ones, which hold the failure.
KEPT_MESSAGES = 5


def process_file(ondrava, command, source, target):
    """Runs ondrava on one file into a temporary name beside the target, renamed
    when it succeeded. Returns the file's name, exit status (None when it could
    not run), stations and levels written, and its messages other than the
    progress of its stations: the last few, and how many there were."""
    directory, name = os.path.split(target)
    partial = os.path.join(directory, ".%s.%s.part" % (name, uuid.uuid4().hex))
    result = {"file": os.path.basename(source), "status": None, "messages": [], "stations": 0, "levels": 0}
    try:
        run = subprocess.run(
            [ondrava, "stations"] + command + ["-o", partial, "--", source],
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
        )
        result["status"] = run.returncode
        messages = run.stderr.decode("utf-8", "replace").splitlines()
        result["messages"] = []
        for line in messages:
            end = FILE_END.match(line)
            if end:
                counts = [int(n) for n in end.groups() if n is not None]
                result["stations"], result["levels"] = counts
            elif line.strip() and not PROGRESS.match(line):
                result["messages"].append(line)
        if run.returncode == 0:
            os.replace(partial, target)
    except OSError as error:
        result["messages"] = ["cannot run %s: %s" % (ondrava, error)]
    finally:
        if os.path.exists(partial):
            os.remove(partial)
    result["more_messages"] = max(len(result["messages"]) - KEPT_MESSAGES, 0)
    result["messages"] = result["messages"][-KEPT_MESSAGES:]
    return result


def options_refused(ondrava, command, probe):
    """ondrava's messages when it refuses the options (exit status 2), found on
    one file here rather than once per file on the cluster."""
    run = subprocess.run(
        [ondrava, "stations"] + command + ["-o", os.devnull, "--", probe],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
    )
    return run.stderr.decode("utf-8", "replace") if run.returncode == 2 else ""


def work_list(arguments):
    """(source, target) of every file to process, largest first so that a long
    one does not start last, and the number of files already up to date."""
    extension = ".csv" if arguments.csv else ".out"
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
    return [(source, target) for _, source, target in work], up_to_date


class Summary:
    """What the tasks returned, added up as they come."""

    def __init__(self, up_to_date):
        self.processed = self.stations = self.levels = 0
        self.up_to_date = up_to_date
        self.failures = []
        self.notes = []  # processed files with messages, such as stations left out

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

    @staticmethod
    def failure(result):
        if result["status"] is None:
            return "not run"
        if result["status"] < 0:
            return "killed by signal %d" % -result["status"]
        return "exit status %d" % result["status"]

    def text(self, seconds):
        lines = [
            "Files: %d processed, %d up to date, %d failed." % (self.processed, self.up_to_date, len(self.failures)),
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
        if self.failures:
            lines.append("Failed:")
            lines += [self.file_text(result, self.failure(result)) for result in sorted(self.failures, key=by_name)]
        return "\n".join(lines)


def run_tasks(client, ondrava, arguments, work, summary):
    """One task per file, a few per worker thread ahead of the workers; the
    count of threads is asked again now and then, as workers come and go.
    Tasks go out and results come back in batches, which spares a round trip
    to the scheduler per file."""
    from distributed import as_completed

    pending = iter(work)
    running = as_completed(with_results=True)
    threads, asked = 1, float("-inf")

    def top_up():
        nonlocal threads, asked
        if time.monotonic() - asked > 1.0:
            threads, asked = max(sum(client.nthreads().values()), 1), time.monotonic()
        batch = list(itertools.islice(pending, max(TASKS_AHEAD_PER_THREAD * threads - running.count(), 0)))
        if batch:
            sources, targets = zip(*batch)
            count = len(batch)
            running.update(
                client.map(
                    process_file,
                    [ondrava] * count,
                    [arguments.command] * count,
                    sources,
                    targets,
                    pure=False,
                )
            )

    top_up()
    for batch in running.batches():
        for _, result in batch:
            summary.add(result)
        top_up()


def run(arguments):
    from distributed import Client, LocalCluster

    ondrava = arguments.ondrava or "ondrava"
    found = shutil.which(ondrava)
    if arguments.scheduler is None:
        # The local workers share this machine's PATH: find the program once.
        if found is None:
            sys.stderr.write("archive_on_dask.py: no program %s on PATH (give --ondrava PROGRAM)\n" % ondrava)
            return 2
        ondrava = os.path.abspath(found)
    work, up_to_date = work_list(arguments)
    if work and found is not None:
        # The smallest file costs least; its format is one the archive holds.
        refusal = options_refused(found, arguments.command, work[-1][0])
        if refusal:
            sys.stderr.write(refusal)
            return 2
    os.makedirs(arguments.output_dir, exist_ok=True)
    summary = Summary(up_to_date)
    seconds = 0.0
    if work:
        if arguments.scheduler is None:
            cluster = LocalCluster(
                n_workers=arguments.workers or len(os.sched_getaffinity(0)),
                threads_per_worker=1,
                host="127.0.0.1",
                dashboard_address=None,
                # Workers slow to stop under load are killed with a warning
                # that says nothing about the files.
                silence_logs=logging.ERROR,
            )
        else:
            cluster = contextlib.nullcontext(arguments.scheduler)
        with cluster as address, Client(address) as client:
            started = time.monotonic()
            run_tasks(client, ondrava, arguments, work, summary)
            seconds = time.monotonic() - started
    print(summary.text(seconds))
    return 1 if summary.failures else 0


def main(argv):
    arguments = parse_arguments(argv)
    if importlib.util.find_spec("distributed") is None:
        sys.stderr.write("archive_on_dask.py: needs Dask's distributed (Debian: apt-get install python3-distributed)\n")
        return 2
    try:
        return run(arguments)
    except KeyboardInterrupt:
        sys.stderr.write("archive_on_dask.py: interrupted; the finished tables stay, a rerun does the rest.\n")
        return 130


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
