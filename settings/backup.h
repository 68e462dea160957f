// The backup of the golfer list, the course list and every golfer's round and history files to
// drive A or B. No state of its own.
#pragma once

namespace tlh {

// "Backup Current Golfer's File" of the Defaults menu: copies to the drive of backupDrive.
void BackupFiles();

}  // namespace tlh
