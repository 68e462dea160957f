// The Course menu's screens: adding a course on its par card, choosing the course the round
// commands work on, deleting, listing and modifying courses.
#pragma once

namespace tlh {

// "Add a New Course": holes, name, rating, slope and the par of every hole; the new course
// becomes the selected course.
void AddCourse();
// "Select a Golf Course": picks the course from the list.
void SelectCourse();
// "Delete a Course": picks a course, asks, and takes it out of the list. Rounds played on it
// stay in the golfers' round files.
void DeleteCourse();
// "Display All Courses": every course with its pars, total, rating and slope.
void ShowAllCourses();
// "Modify a Golf Course": the rating, the slope and the pars of a picked course.
void ModifyCourse();

}  // namespace tlh
