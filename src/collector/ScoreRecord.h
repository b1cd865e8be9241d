#pragma once

#include <QString>

#include <optional>

// What a plain score report (command 510) says, read back from its record:
//
//   Ann,Zorvadi 3.3,You scored 7 out of 10 questions practicing simple division. Your time was
//   45 seconds., 03/05/26  10:15
//
// The name is everything before the first ",Zorvadi " (the same cut the class board's queries
// make in SQL, so that a name means the same pupil there and here); the rest must have the
// shape Zorvadi writes, or the record is not read at all.
struct ScoreRecord {
    QString name; // as typed; "NoName" when the pupil typed none
    QString kind; // "simple", "long", "longwremainders", or "" when the line names none
    int score = 0;
    int total = 0;
    int seconds = -1; // the time line; -1 when the round ran without its clock

    static std::optional<ScoreRecord> parse(const QString &record);
    // What separates the name from the rest.
    static QLatin1StringView nameEnd() { return QLatin1StringView(",Zorvadi "); }
};
