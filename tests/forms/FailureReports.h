// Records the failure reports that an action brings up, answering each with OK.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

struct FailureReport {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
};

// A 5 ms timer looks for the active modal message box while action runs. Each box it finds is
// recorded and answered with OK, which ends that box's modal loop so action can go on. The timer
// fires only inside event loops that action itself enters.
inline std::vector<FailureReport> failureReportsDuring(const std::function<void()>& action) {
    std::vector<FailureReport> reports;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&reports] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        reports.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())});
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(5);
    action();
    return reports;
}
