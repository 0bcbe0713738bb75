"""How the village's world-space signs read on snow: the "LV n" signs, the countdowns over the
sites and the open-panel fill. Colours hold at least 3:1 against the snow (#E6EEF5), and text
is at least 14 px high at 540x960 from the player's camera (the rendered font's digits are 0.63
of its size; a world canvas is scaled 0.01, so size 72 is a 0.72 m line, 15 px at 25 m).
"""

SIGN_TEXT = "#4A2C0A"       # dark wood brown, 11:1 on snow and 12:1 on its board
SIGN_BOARD = "#F4E9D8"      # the board behind it, so it reads over a wall or a tree as well
SIGN_FONT = 90
SIGN_SIZE = (250, 120)      # the label and its board, in canvas units (1 cm each)
SIGN_CANVAS = (2.5, 1.2)    # the sign, in metres

TIME_TEXT = "#1B2A41"       # night blue, 12:1 on snow
TIME_FONT = 72
TIME_SIZE = (380, 90)
TIME_CANVAS = (3.8, 0.9)

PANEL_FILL = "#2E7D32"      # pine green, 4.4:1 on snow
