#!/usr/bin/env python3
"""Writes the ops of tests/scenarios/tutorial-to-the-end.jsonl: a new player plays the whole
tutorial, every step with the control its hole shows, and plays the board in between (open the
boxes, merge the pairs, buy) until the next lesson's creature level comes. The headless host is
deterministic, so the platforms it drags between can be written down. Run it again whenever the
board's draws change, then check the expected lines beside the scenario:

    docs/scenarios/make-tutorial-to-the-end.py build/debug/src/hosts/zembra-sim > /tmp/ops.jsonl

Its `log` lines name each step where it is first met (a state line follows each); the scenario
keeps the state lines and drops the logs, with the kill's log as a comment.

The game is killed once, while the board plays for the flying bonus's lesson, and started again.
Between lessons money is granted so the board fills quickly; the lessons themselves get nothing.
"""
import json
import subprocess
import sys

SIM = sys.argv[1] if len(sys.argv) > 1 else "build/debug/src/hosts/zembra-sim"
# Optional: ops played so far (a run that stopped), to go on from.
RESUME = sys.argv[2] if len(sys.argv) > 2 else None
KILL_AFTER = "TalkingPersonUfoAppear1"

ops = [{"op": "frames", "count": 78}]

# The control each pointing lesson shows.
STEP_TAPS = {
    "GameItemBuy1": "buy",
    "GameItemBuy2": "buy",
    "SpeedBoostOpen1": "ui:BoostButton",
    "SpeedBoostBuy1": "ui:SpeedBoostGemsButton",
    "SpeedBoostClose1": "ui:SpeedBoostCloseButton",
    "TalkingPersonUfoAppear1": "ui:FlyingBonusUfo",
    "UfoWindowFreeButtonTap1": "ui:FlyingBonusAdButton",
    "RoomAppear1": "ui:RoomsButton",
    "RoomItemSwitch": "ui:RoomItemSelectorNextButton",
    "RoomItemBuy": "ui:RoomItemSelectorBuyButton",
    "RoomQuestsWindowOpen": "ui:RoomQuestsButton",
    "RankingAppear1": "ui:TournamentButton",
}
CLOSE_BUTTONS = {
    "LevelUpWindowHandler": "ui:LevelUpContinueButton",
    "NewMaxLevelGameItemReachedWindowHandler": "ui:NewLevelContinueButton",
    "SpeedBoostWindowHandler": "ui:SpeedBoostCloseButton",
    "FlyingBonusUfoWindow": "ui:FlyingBonusCloseButton",
    "RoomQuestsWindowHandler": "ui:RoomQuestsCloseButton",
    "TournamentWindowHandler": "ui:TournamentCloseButton",
}


def play(extra):
    with open("/tmp/make-tutorial-to-the-end.partial.jsonl", "w") as partial:
        partial.writelines(json.dumps(o) + "\n" for o in ops)
    script = "\n".join(json.dumps(o) for o in ops + extra + [{"op": "state"}]) + "\n"
    done = subprocess.run([SIM], input=script, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(done.stderr[-2000:])
    return json.loads([l for l in done.stdout.splitlines() if l.startswith("{")][-1])


def add(*new):
    ops.extend(new)


def frames(count):
    return {"op": "frames", "count": count}


def tap(target):
    return {"op": "tap", "target": target}


seen = []
killed = False
in_room = False
if RESUME:
    ops = [json.loads(line) for line in open(RESUME) if line.strip()]
    seen = [o["message"][5:] for o in ops if o.get("op") == "log" and o["message"].startswith("step ")]
    seen = [None if name == "None" else name for name in seen]
    killed = any(o.get("op") == "kill" for o in ops)
    in_room = "RoomAppear1" in seen
for _ in range(400):
    state = play([])
    step = state.get("tutorialStep")
    if step not in seen:
        seen.append(step)
        print(f"{len(seen)} {step}", file=sys.stderr, flush=True)
        add({"op": "log", "message": f"step {step}"}, {"op": "state"})
    if step is None:
        break
    if step == KILL_AFTER and not killed and not state.get("narrator"):
        killed = True
        add({"op": "log", "message": "killed"}, {"op": "kill"}, {"op": "restart"}, frames(78),
            {"op": "state"})
        in_room = False
        continue
    windows = state.get("windows", [])
    board = state.get("board", [])
    print(f"  {len(ops)} ops, level {state.get('level')}, item level {state.get('maxItemLevel')}, "
          f"windows {windows}", file=sys.stderr, flush=True)
    if state.get("narrator") and step != "TalkingPersonUfoAppear1":
        add(tap("ui:TutorialNext"), frames(20))
        continue
    if windows and windows[-1] in ("LevelUpWindowHandler", "NewMaxLevelGameItemReachedWindowHandler"):
        # The window shows itself before its button takes a tap.
        add(frames(150), tap(CLOSE_BUTTONS[windows[-1]]), frames(30))
        continue
    if state.get("tutorialFocus") or (step == "TalkingPersonUfoAppear1" and state.get("flyingBonus")):
        if step in ("LootBoxTap1", "LootBoxTap2", "FreeLootBoxDropAndTap1"):
            closed = next(i for i, b in enumerate(board) if b and not b["opened"])
            add(tap(f"platform:{closed}"), frames(40))
            continue
        if step == "RoomItemSelect":
            # The hole shows the first item's price tag.
            add(tap("roomItem:1"), frames(40))
            continue
        if step in STEP_TAPS:
            if step == "RoomAppear1":
                in_room = True
                add(tap(STEP_TAPS[step]), frames(150))
            else:
                add(frames(30), tap(STEP_TAPS[step]), frames(60))
            continue
    # Between lessons: put away what is open, open the boxes, merge, buy.
    closable = [w for w in windows if w in CLOSE_BUTTONS]
    if closable:
        add(frames(60), tap(CLOSE_BUTTONS[closable[-1]]), frames(30))
        continue
    if windows:
        sys.exit(f"stuck at {step} with {windows}")
    if in_room:
        add(tap("ui:RoomBackButton"), frames(90))
        in_room = False
        continue
    closed = [i for i, b in enumerate(board) if b and not b["opened"]]
    if closed:
        add(*[tap(f"platform:{i}") for i in closed], frames(40))
        continue
    first_of_level = {}
    pairs = []
    for i, b in enumerate(board):
        if b:
            if b["level"] in first_of_level:
                pairs.append((i, first_of_level.pop(b["level"])))
            else:
                first_of_level[b["level"]] = i
    if pairs:
        for source, target in pairs:
            add({"op": "drag", "from": f"platform:{source}", "to": f"platform:{target}"}, frames(50))
        continue
    if all(board):
        lowest = min(range(len(board)), key=lambda i: board[i]["level"])
        add({"op": "drag", "from": f"platform:{lowest}", "to": "trash"}, frames(30))
        continue
    if int(state["money"]) < 10**9:
        add({"op": "dev", "command": "grantMoney", "amount": "100000000000"})
    free = sum(1 for b in board if not b)
    for _ in range(max(1, min(free, 4))):
        add(tap("buy"), frames(20))
else:
    sys.exit("the tutorial did not end")

for o in ops:
    print(json.dumps(o, separators=(",", ":")))
