"""The buttons that stand over things in the mine: the claim over an opened chest, and the own pet's treasure
hunt."""
from compiler.interface import builders, theme

CLAIM_WIDTH = 200
CLAIM_HEIGHT = 60
FETCH_WIDTH = 240


def chest_claim_tooltip() -> dict:
    """A golden button with the chest's picture over an opened chest; it opens from the chest and a tap takes the
    loot."""
    node = builders.button("content_button", "NC_CLAIM_BUTTON", 0, 0, CLAIM_WIDTH, CLAIM_HEIGHT, role="warm",
                           icon="mining_chest_icon", size=theme.BODY_SIZE + 4)
    node.update({"pivotX": CLAIM_WIDTH / 2, "pivotY": CLAIM_HEIGHT})
    return {"name": "mining_chest_claim_tooltip", "children": [node]}


def pet_fetch_tooltip() -> dict:
    """A green button with a paw over the own pet, while the pet waits near its robot; a tap sends it searching."""
    node = builders.button("content_button", "KT_MINING_PET_SEARCH", 0, 0, FETCH_WIDTH, CLAIM_HEIGHT, role="confirm",
                           icon="paw_icon", size=theme.BODY_SIZE + 4)
    node.update({"pivotX": FETCH_WIDTH / 2, "pivotY": CLAIM_HEIGHT})
    return {"name": "mining_pet_fetch_tooltip", "children": [node]}


def layouts() -> dict:
    return {"mining_chest_claim_tooltip_json_sprite": chest_claim_tooltip(),
            "mining_pet_fetch_tooltip_json_sprite": pet_fetch_tooltip()}
