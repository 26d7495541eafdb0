// Identifiers of the dialog templates and their controls, named once for
// the resource scripts and the code: the fields' from the model, which binds
// them, and the rest of each window's. Plain #defines, as the resource
// compiler reads them.
#pragma once

#include "model/field_ids.h"

// Dialog templates
#define IDD_SHEET 129
#define IDD_ROTES 132
#define IDD_NOTES 133
#define IDD_EXPERIENCE 134
#define IDD_ROLL 135

// Static label that keeps no identifier
#define IDC_STATIC (-1)

// Sheet: commands
#define IDC_SHEET_LOAD 1456
#define IDC_SHEET_CLOSE 1450
#define IDC_SHEET_ROTES 1437
#define IDC_SHEET_NOTES 1454
#define IDC_SHEET_EXPERIENCE 1462
#define IDC_SHEET_ROLL 1481

// Sheet: the mana per turn
#define IDC_GNOSIS_PPT 1410

// Rotes dialog
#define IDC_ROTES_NAME 1441
#define IDC_ROTES_ATTRIBUTE 1442
#define IDC_ROTES_SKILL 1443
#define IDC_ROTES_ARCANUM 1444
#define IDC_ROTES_NOTES 1445
#define IDC_ROTES_DOTS 1446
#define IDC_ROTES_MODIFIER 1447
#define IDC_ROTES_LIST 1448
#define IDC_ROTES_ADD 1449
#define IDC_ROTES_CLOSE 1450
#define IDC_ROTES_DELETE 1451
#define IDC_ROTES_CAST 1452
#define IDC_ROTES_CAST_MODIFIER 1453
#define IDC_ROTES_AGAIN 1457
#define IDC_ROTES_CHANCE 1458
#define IDC_ROTES_TABLE 1459
#define IDC_ROTES_ROTESKILL 1460
#define IDC_ROTES_WHERE 1461
#define IDC_ROTES_SLEEPERS 1475
#define IDC_ROTES_TOOL 1476
#define IDC_ROTES_MANA 1477
#define IDC_ROTES_PARADOX_POOL 1478
#define IDC_ROTES_PARADOX 1479
#define IDC_ROTES_NEW_SCENE 1480
#define IDC_ROTES_WOUNDS 1498

// Notes dialog
#define IDC_NOTES_CLOSE 1455

// Experience dialog
#define IDC_EXPERIENCE_LEDGER 1463
#define IDC_EXPERIENCE_TOTALS 1464
#define IDC_EXPERIENCE_DATE 1465
#define IDC_EXPERIENCE_AMOUNT 1466
#define IDC_EXPERIENCE_TEXT 1467
#define IDC_EXPERIENCE_ADD 1468
#define IDC_EXPERIENCE_TRAIT 1469
#define IDC_EXPERIENCE_RATING 1470
#define IDC_EXPERIENCE_PRICE 1471
#define IDC_EXPERIENCE_SPEND 1472
#define IDC_EXPERIENCE_DELETE 1473
#define IDC_EXPERIENCE_CLOSE 1474

// Roll dialog
#define IDC_ROLL_FIRST_TRAIT 1482
#define IDC_ROLL_SECOND_TRAIT 1483
#define IDC_ROLL_THIRD_TRAIT 1484
#define IDC_ROLL_COMMON 1485
#define IDC_ROLL_SPECIALTY 1486
#define IDC_ROLL_WILLPOWER 1487
#define IDC_ROLL_WOUNDS 1488
#define IDC_ROLL_MODIFIER 1489
#define IDC_ROLL_POOL 1490
#define IDC_ROLL_ROLL 1491
#define IDC_ROLL_CLOSE 1492
#define IDC_ROLL_WHERE 1493
#define IDC_ROLL_NAME 1494
#define IDC_ROLL_AGAIN 1495
#define IDC_ROLL_CHANCE 1496
#define IDC_ROLL_TABLE 1497
