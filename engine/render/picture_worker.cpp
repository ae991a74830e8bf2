/*
 * Runs raster jobs one at a time on a single thread: Submit queues a copy, Work takes the front
 * job and files its result, and TakeFinished hands the results over. One mutex guards the queue,
 * the results and both flags.
 */
#include "engine/render/picture_worker.h"

#include <utility>

#include "engine/core/thread_priority.h"

namespace dash {

PictureWorker::~PictureWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void PictureWorker::Submit(std::uint64_t ticket, const Mesh& mesh, const Affine2D& linear) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({ticket, mesh, linear});
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

std::vector<PictureWorker::Done> PictureWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void PictureWorker::AwaitAll() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PictureWorker::Work() {
  LowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Rasterising unlocked lets Submit and TakeFinished proceed meanwhile; busy_ keeps AwaitAll
    // waiting for this job even though the queue may already be empty.
    lock.unlock();
    Done done{job.ticket, false, {}};
    done.made = PictureRaster::Rasterise(job.mesh, job.linear, asRuns_, maxSide_, done.raster);
    lock.lock();
    finished_.push_back(std::move(done));
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace dash
