/*
 * Declares the table-driven Qt Test case for parsing the field's text.
 */
#pragma once

#include <QObject>

class SpinTextTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
};
